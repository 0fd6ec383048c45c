#include "ui/Platform.h"

#include <QApplication>

namespace ui {

Platform::Platform(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv)) {}

Platform::~Platform() = default;

} // namespace ui
