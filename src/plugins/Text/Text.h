#pragma once

#include "brio/Root.h"
#include "plugins/Text/ElasticScrolling.h"

namespace plugins {

/// Helpers for texts and for scrolled content.
class Text : public brio::Plugin {
public:
    static constexpr std::string_view name = "Text";

    /// Font sizes for headings.
    static constexpr float h1 = 36, h2 = 28, h3 = 22, h4 = 16, h5 = 12, h6 = 9;

    struct CountUp {
        /// Required.
        std::optional<double> target;
        /// Otherwise the number that the text shows.
        std::optional<double> start;
        /// Counted in frames: 30 for every second of this.
        Duration time{500};
        std::function<std::string(double)> format;
        Callback onComplete;
    };

    explicit Text(brio::Root& root) : root_(root) {}

    /// The object must stay in its parent.
    static ElasticScrolling& enableElasticScrolling(DisplayObject& object, const ElasticScrolling::Options& options) {
        return object.attach<ElasticScrolling>(object, options);
    }

    /// Runs the text through the whole numbers on the way to the target.
    Handle countUp(engine::Text& text, CountUp options) const;

    /// 1234567 is "1,234,567".
    static std::string thousands(double value = 0);
    /// At least two decimals, and no currency sign.
    static std::string dollars(double value);
    /// Cuts the rest off, downwards.
    static double decimalPlaces(double value, int places);
    /// 6525 is "01:05:25".
    static std::string formatAsCentiseconds(long centiseconds);

private:
    brio::Root& root_;
};

} // namespace plugins
