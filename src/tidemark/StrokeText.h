#pragma once

#include "brio/vocabulary.h"
#include "engine/display/Snapshot.h"

namespace brio {
class Root;
}

namespace tidemark {

using namespace vocabulary;

struct StrokeTextOptions {
    std::string_view text;
    std::string_view font;
    float fontSize = 24;
    Align align = Align::left;
    float width = 0;
    float height = 0;
    Point position;
    Color color;
    Color strokeColor{0.25f, 0.25f, 0.25f};
    int strokeWidth = 2;
};

/// A text with a border of copies of itself, drawn once into one picture.
class StrokeText : public engine::Snapshot {
public:
    static Ref<StrokeText> make(brio::Root& root, const StrokeTextOptions& options);

    /// `plain` goes on top.
    StrokeText(brio::Root& root, const StrokeTextOptions& options, Ref<engine::Text> plain);

    const Ref<engine::Text> unstroked;
    std::vector<Ref<engine::Text>> strokes;

    const std::string& text() const { return unstroked->text(); }
    /// The picture keeps its size.
    void update(std::string_view text);
};

} // namespace tidemark
