#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace ui {

// The bytes of a resource compiled into the program, in place: nothing is
// read or copied until a reader touches them, so a large table costs memory
// only for the pages it reads. They stay valid for the life of the program.
// A resource stored compressed is unpacked once on first use and kept.
// Empty when there is no such resource.
std::span<const std::uint8_t> MapResource(const std::string& name, const std::string& type);

} // namespace ui
