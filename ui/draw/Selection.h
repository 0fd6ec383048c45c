#pragma once

#include <functional>
#include <utility>

namespace ui {

// Restores what a Select... or Set... call on a drawing surface replaced,
// when it leaves scope. Move-only; Restore() may be called early.
class [[nodiscard]] Selection {
public:
    Selection() = default;
    explicit Selection(std::function<void()> restore) : restore_(std::move(restore)) {}
    Selection(Selection&& other) noexcept : restore_(std::exchange(other.restore_, nullptr)) {}
    Selection& operator=(Selection&& other) noexcept
    {
        if (this != &other) {
            Restore();
            restore_ = std::exchange(other.restore_, nullptr);
        }
        return *this;
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { Restore(); }

    void Restore()
    {
        if (restore_)
            std::exchange(restore_, nullptr)();
    }

private:
    std::function<void()> restore_;
};

} // namespace ui
