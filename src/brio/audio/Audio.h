#pragma once

#include <string_view>

namespace brio {

class Root;

class Audio {
public:
    explicit Audio(Root&) {}

    void install() {}
};

} // namespace brio
