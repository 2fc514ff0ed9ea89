#pragma once

#include "engine/Log.h"

#include <map>
#include <string>
#include <vector>

namespace brio {

struct Platform;

/// Diagnostic output: plain on phones and tablets, labelled in the simulator, and silent elsewhere.
class Print {
public:
    Print(const engine::Log& log, const Platform& platform) : log_(log), platform_(platform) {}

    /// Until this is called, every platform writes plainly.
    void install(std::function<void()> listFonts) { listFonts_ = std::move(listFonts); }

    void operator()(std::string_view text) const;
    /// Several values on one line.
    void operator()(std::initializer_list<std::string_view> values) const;
    void table(const std::map<std::string, std::string>& entries) const;

private:
    enum class Style { plain, labelled, silent };

    Style style() const;

    const engine::Log& log_;
    const Platform& platform_;
    std::function<void()> listFonts_;
};

} // namespace brio
