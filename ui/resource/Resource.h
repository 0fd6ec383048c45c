#pragma once

// Room ui/resource: the resources compiled into the program (blobs by name
// and type, the string table) and the cut of a text to the buffer it is
// loaded into. It may include only its own headers and Qt.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace ui {

// Resource types the program looks its data up by.
inline constexpr const char* RT_RCDATA = "RCDATA";
inline constexpr const char* RT_ICON = "ICON";

// A loaded data resource. Its bytes stay valid while the handle lives;
// Lock() gives a view bounded by the resource's real size, so that a reader
// can never run past its end.
class Resource {
public:
    explicit Resource(std::string bytes) : bytes_(std::move(bytes)) {}
    std::span<const std::uint8_t> Lock() const
    {
        return {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
    }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

using ResourceHandle = std::shared_ptr<const Resource>;

// Finds and loads the resource of that name and type from the resources
// compiled into the program; null when there is none.
ResourceHandle LoadResource(const std::string& name, const std::string& type);

} // namespace ui
