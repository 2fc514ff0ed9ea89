/*
 * Collects folders with pictures and skeleton files below the sources, then draws them in
 * parallel, one picture each.
 */
#include "art/Review.h"

#include "art/FilmStrip.h"
#include "art/Parallel.h"
#include "art/SheetSource.h"
#include "art/SkeletonSource.h"

namespace art {

std::size_t writeReview(const Path& sources, const Path& destination) {
    std::vector<Path> subjects;
    for (const Path& folder : foldersBelow(sources)) {
        if (SheetSource::isAt(folder) || !filesIn(folder, ".svg").empty())
            subjects.push_back(folder);
        std::ranges::copy_if(filesIn(folder, ".json"), std::back_inserter(subjects), isSkeleton);
    }
    const auto write = [&](const Path& subject) {
        const bool isFilm = subject.extension() == ".json";
        // Slashes become dots, so all pictures lie in one folder. "ui/hero.json" gives
        // "ui.hero.film.png", which stays apart from "ui.hero.png" for a folder "ui/hero".
        std::string name = subject.lexically_relative(sources).replace_extension();
        std::ranges::replace(name, '/', '.');
        Path file = destination / (name + (isFilm ? ".film.png" : ".png"));
        writeFile(file, (isFilm ? filmStrip({{subject}}) : contactSheet({subject}, {})).png());
        return file;
    };
    return mapInParallel(subjects, write).size();
}

} // namespace art
