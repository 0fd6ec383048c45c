#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// Takes the parameters of one run from the front of a fuzzer's input; once
// the bytes run out every value reads as zero, so any input is a valid case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::uint8_t Byte()
    {
        if (bytes_.empty())
            return 0;
        const std::uint8_t value = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return value;
    }
    std::int16_t Int16()
    {
        const auto low = Byte();
        const auto high = Byte();
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    // A value in lowest..highest.
    int Between(int lowest, int highest)
    {
        const auto span = static_cast<unsigned>(highest - lowest) + 1;
        const auto raw = static_cast<unsigned>(static_cast<std::uint16_t>(Int16()));
        return lowest + static_cast<int>(raw % span);
    }
    bool Flag() { return (Byte() & 1) != 0; }
    // A text of at most maxLength bytes: its length first, then its bytes.
    std::string Text(std::size_t maxLength)
    {
        std::size_t length = Byte() % (maxLength + 1);
        std::string text;
        while (length-- > 0 && !bytes_.empty())
            text += static_cast<char>(Byte());
        return text;
    }
    // Everything not yet taken.
    std::span<const std::uint8_t> Rest() const { return bytes_; }
    std::string RestAsText() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

private:
    std::span<const std::uint8_t> bytes_;
};

} // namespace fuzz
