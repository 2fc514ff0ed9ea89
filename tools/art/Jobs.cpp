/*
 * Lists what has to be made from a tree of art sources and how. `findJobs` gives a sheet folder a
 * single job and leaves other folders to `addJobsOfFiles`, which picks a recipe for each file by
 * its kind. Each job holds closures that own copies of their paths, since they are called after
 * the functions here have returned.
 */
#include "art/Jobs.h"

#include "art/Drawing.h"
#include "art/Parallel.h"
#include "art/Rig.h"
#include "art/SheetSource.h"
#include "art/SkeletonSource.h"

namespace art {
namespace {

using Outputs = std::vector<Output>;

Outputs sheetFiles(const Path& name, const Sheet& sheet, TableKind kind) {
    return {{withSuffix(name, ".png"), sheet.image().png()},
            {withSuffix(name, ".frames.json"), sheet.table(kind).dump()}};
}

// Takes the rig by value, because attaching frames changes it. The check must come second, as
// `attach` is what finds the frames that are missing.
Output skeletonFile(const Path& file, Rig rig, const Frames& frames) {
    rig.attach(frames);
    rig.checkComplete();
    return {file, rig.text()};
}

// The file joins its own inputs, so a change to it also makes the job run again.
Job fileJob(const Path& file, std::vector<Path> inputs, Output (*make)(const Path&)) {
    inputs.push_back(file);
    return {file, [inputs] { return inputs; }, [file, make] { return Outputs{make(file)}; }};
}

Output makeImage(const Path& file) {
    return {Path(file).replace_extension(".png"), Drawing(file).render().png()};
}

// Parsing and dumping drops the white space, and makes a malformed file fail here.
Output makeData(const Path& file) {
    return {file, readJson(file).dump()};
}

Output makeCopy(const Path& file) {
    return {file, readFile(file)};
}

Output makeLooseSkeleton(const Path& file) {
    const Rig rig(file);
    return skeletonFile(file, rig, singleImagesFor(file, rig.frameNames()));
}

// Both closures read the folder for themselves when they are called. The skeletons count as inputs
// because `run` writes them out again with the sheet's frames attached.
Job sheetJob(const Path& folder) {
    const auto inputs = [folder] {
        const SheetSource source(folder);
        std::vector<Path> files = source.inputs();
        std::ranges::copy(source.skeletons(), std::back_inserter(files));
        return files;
    };
    const auto run = [folder] {
        const SheetSource source(folder);
        const Frames frames = source.frames();
        const Sheet sheet(frames, [&](const std::string& name) { return source.isTrimmed(name); });
        Outputs outputs = sheetFiles(folder, sheet, source.table());
        for (const Path& skeleton : source.skeletons())
            outputs.push_back(skeletonFile(skeleton, Rig(skeleton), frames));
        // Single pictures go beside the folder, not into it: the frame "coin" of "shop/items"
        // becomes "shop/coin.png".
        if (source.writesSingles())
            for (const Frame& frame : frames)
                outputs.push_back({folder.parent_path() / (frame.name + ".png"), frame.image.png()});
        return outputs;
    };
    return {folder, inputs, run};
}

Job costumeJob(const Path& figure) {
    return {figure, [figure] { return std::vector{figure}; },
            [figure] {
                const Sheet sheet(Drawing(figure).frames(), [](const std::string&) { return false; });
                return sheetFiles(Path(figure).replace_extension(), sheet, TableKind::skeleton);
            }};
}

// Reads all drawings of its folder, which is why `addJobsOfFiles` passes them as inputs. They are
// drawn in parallel but added one after another, since each costume changes the rig. The results
// keep the order of the figures, so the same index fits both lists.
Output makeHero(const Path& file) {
    const std::vector<Path> figures = filesIn(file.parent_path(), ".svg");
    const auto costumes = mapInParallel(figures, [](const Path& figure) { return Drawing(figure).frames(); });
    Rig rig(file);
    for (std::size_t i = 0; i < figures.size(); ++i)
        rig.addCostume(figures[i], costumes[i]);
    rig.checkComplete();
    return {file, rig.text()};
}

void addJobsOfFiles(const Path& folder, std::vector<Job>& jobs) {
    const std::vector<Path> drawings = filesIn(folder, ".svg");
    for (const Path& file : filesIn(folder, ".json"))
        if (!sheetFolderOf(file))
            jobs.push_back(isSkeleton(file) ? fileJob(file, drawings, isWardrobe(folder) ? makeHero : makeLooseSkeleton)
                                            : fileJob(file, {}, makeData));
    for (const Path& emitter : filesIn(folder, ".pex"))
        jobs.push_back(fileJob(emitter, {}, makeCopy));
    for (const Path& drawing : drawings)
        jobs.push_back(isWardrobe(folder) ? costumeJob(drawing) : fileJob(drawing, {}, makeImage));
}

} // namespace

std::vector<Job> findJobs(const Path& sources) {
    std::vector<Job> jobs;
    for (const Path& folder : foldersBelow(sources)) {
        // Compares the first step of the relative path, so "common" and all below it are left out,
        // but "ui/common" is not. The root itself is "." and stays in.
        if (*folder.lexically_relative(sources).begin() == "common")
            continue;
        if (SheetSource::isAt(folder))
            jobs.push_back(sheetJob(folder));
        else
            addJobsOfFiles(folder, jobs);
    }
    return jobs;
}

} // namespace art
