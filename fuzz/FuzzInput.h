// A fuzzer's bytes, read as a series of choices.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace nuvo {

/// Past its end every byte is 0. Never make two choices in the arguments of one call: compilers differ in their order,
/// and a kept case has to mean the same to all of them.
class FuzzInput {
public:
    explicit FuzzInput(std::string_view bytes)
        : _rest(bytes)
    {
    }

    bool isSpent() const { return _rest.empty(); }

    int byte()
    {
        const std::string_view taken = take(1);
        return taken.empty() ? 0 : static_cast<std::uint8_t>(taken.front());
    }

    /// From 0. `count` is at most 65536.
    int below(std::ptrdiff_t count)
    {
        const int low = byte();
        return static_cast<int>((count > 256 ? byte() * 256 + low : low) % count);
    }

    /// False once the input is spent.
    bool oneIn(int count) { return below(count) == count - 1; }

    template <class Choices>
    auto pick(const Choices& choices)
    {
        return choices[below(std::ssize(choices))];
    }

    std::string_view take(std::size_t count)
    {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeRest() { return take(_rest.size()); }

    /// Changes a few bytes of a text or of `Bytes`, and may cut it short.
    template <class Buffer>
    void damage(Buffer& buffer)
    {
        for (int count = 1 + below(3); count > 0 && !buffer.empty(); --count) {
            const auto place = static_cast<std::size_t>(below(std::ssize(buffer)));
            if (oneIn(8))
                buffer.resize(place);
            else
                buffer[place] = static_cast<typename Buffer::value_type>(byte());
        }
    }

private:
    std::string_view _rest;
};

} // namespace nuvo
