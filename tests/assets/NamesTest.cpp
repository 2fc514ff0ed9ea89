/*
 * Compares the resource folder with the texts found between double quotes in the sources, data and
 * layouts, in both directions. namesInUse gathers those texts into one set, line by line. One test
 * takes the texts shaped like resource paths and expects the files to exist; the other walks the
 * files and expects some text to name them.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

const fs::path project = fs::path(HAVOC_TESTS).parent_path();
const fs::path resources = HAVOC_RESOURCES;

void addQuotedTexts(const fs::path& file, std::set<std::string>& texts) {
    std::istringstream lines(engine::readFile(file).value());
    for (std::string line; std::getline(lines, line);) {
        // The blank after the slashes matters: bare slashes inside a text don't cut the line,
        // while a trailing comment goes together with its quotes. Without a match find gives npos
        // and the whole line stays.
        std::istringstream pieces(line.substr(0, line.find("// ")));
        // Pieces alternate between outside and inside the quotes, so the second, fourth and so on
        // are kept. The state starts afresh with each line.
        bool quoted = false;
        for (std::string piece; std::getline(pieces, piece, '"'); quoted = !quoted)
            if (quoted)
                texts.insert(piece);
    }
}

/// Every text in the code and the data, and in the skeletons that draw from single images.
std::set<std::string> namesInUse() {
    std::set<std::string> texts;
    for (const char* folder : {"src", "assets/data", "assets/layouts"})
        for (const auto& entry : fs::recursive_directory_iterator(project / folder))
            if (entry.is_regular_file())
                addQuotedTexts(entry, texts);
    for (const char* file : {"settings.json", "spine/arrow.json", "spine/sweet/sweet.json"})
        addQuotedTexts(resources / file, texts);
    return texts;
}

TEST(Resources, EveryPathThatIsSpelledOutExists) {
    const std::regex path(R"((img|spine|sfx|music|data|emitters|fonts)/[\w/ -]+\.\w+)");
    int paths = 0;
    for (const std::string& text : namesInUse()) {
        if (std::regex_match(text, path)) {
            ++paths;
            EXPECT_TRUE(fs::exists(resources / text)) << text;
        }
    }
    // Keeps the test from passing when the gathering or the pattern finds nothing.
    EXPECT_GT(paths, 100);
}

TEST(Resources, NothingIsShippedThatNothingNames) {
    const auto names = namesInUse();
    const std::regex tutorial(R"(data/tutorial_0(0[1-9]|10))");
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string file = fs::relative(entry, resources);
        // For img/ui/btn_play.png the loop tries the tails img/ui/btn_play, ui/btn_play, btn_play
        // and play, with and without the extension; one quoted match is enough.
        const std::string stem = file.substr(0, file.find('.'));
        bool named = entry.is_directory() || names.contains(file) || std::regex_match(stem, tutorial);
        // The code puts the folder, or the "btn_" of a kind of button, in front of many names.
        for (std::size_t start = 0; start < stem.size(); ++start)
            if (start == 0 || stem[start - 1] == '/' || stem.substr(0, start).ends_with("/btn_"))
                named |= names.contains(stem.substr(start)) || names.contains(file.substr(start));
        EXPECT_TRUE(named) << file;
    }
}

} // namespace
