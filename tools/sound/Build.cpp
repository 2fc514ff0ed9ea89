/*
 * Reads the sources into jobs, tidies the output folders, drops the jobs whose output is fresh and
 * renders the rest on several threads. A stamp beside each output records the tool, the sound font
 * and the source text it was made from. An error in any source ends the build before a file is
 * touched, whereas a failed rendering is reported and the others go on.
 */
#include "sound/Build.h"

#include "sound/Band.h"
#include "sound/Encoder.h"
#include "sound/Line.h"
#include "sound/Mastering.h"
#include "sound/Mixdown.h"
#include "sound/SoundReader.h"

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace sound {
namespace {

namespace fs = std::filesystem;

struct Folder {
    std::string_view name;
    std::string_view extension;
    std::size_t channels;
};

/// Music comes first, so that the long jobs don't start last.
constexpr Folder folders[] = {{"music", ".score", 2}, {"sfx", ".recipe", 1}};

struct Job {
    fs::path source;
    fs::path output; ///< Relative to both the resources and the stamps.
    std::string stamp;
    Sound sound;
    std::size_t channels = 1;
    std::string error;
};

/// Empty when the file is missing.
std::string contentsOf(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

// The set is a sorted snapshot, which keeps the jobs in a steady order and lets tidyFolders delete
// files while it loops. A missing folder throws.
std::set<fs::path> filesIn(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

fs::path stampFile(const BuildPaths& paths, const Job& job) {
    return paths.stamps / job.output += ".stamp";
}

// A faulty source is noted and the reading goes on, so that one run reports the errors of all
// sources.
std::vector<Job> readJobs(const BuildPaths& paths, std::vector<std::string>& errors) {
    const std::hash<std::string> hash;
    const auto toolStamp = fmt::format("{:x} {:x}", hash(contentsOf(paths.tool)), fs::file_size(paths.soundFont));
    std::vector<Job> jobs;
    for (const auto& folder : folders) {
        for (const auto& source : filesIn(paths.sources / folder.name)) {
            if (source.extension() != folder.extension)
                continue;
            try {
                const auto text = contentsOf(source);
                auto sound = readSound(source.string(), text);
                const auto output = folder.name / source.filename().replace_extension(sound.isWav ? ".wav" : ".mp3");
                const auto stamp = fmt::format("{} {:x}\n", toolStamp, hash(text));
                jobs.push_back({source, output, stamp, std::move(sound), folder.channels});
            } catch (const SourceError& error) {
                errors.emplace_back(error.what());
            }
        }
    }
    return jobs;
}

/// Leaves the output and stamp folders in place, holding only what the jobs account for.
void tidyFolders(const BuildPaths& paths, const std::vector<Job>& jobs) {
    // Needs the full list of jobs, fresh ones included, or their outputs would be deleted. When a
    // sound changes from .mp3 to .wav, its old file is no longer wanted and goes.
    std::set<fs::path> wanted;
    for (const auto& job : jobs)
        wanted.insert({paths.resources / job.output, stampFile(paths, job)});
    for (const auto& folder : folders) {
        for (const auto& root : {paths.resources, paths.stamps}) {
            fs::create_directories(root / folder.name);
            for (const auto& file : filesIn(root / folder.name))
                if (!wanted.contains(file))
                    fs::remove(file);
        }
    }
}

// The stamp is written last, so a failure leaves none and the next build tries again. Exceptions
// must be caught here, because one that left a worker thread would end the program.
void render(const BuildPaths& paths, Job& job) {
    try {
        // The stamp goes first, so that an interrupted run leaves nothing half written that looks fresh.
        fs::remove(stampFile(paths, job));
        Audio audio = mixDown(job.sound, job.channels, paths.soundFont);
        master(audio, job.sound);
        encode(audio, paths.resources / job.output);
        std::ofstream(stampFile(paths, job)) << job.stamp;
    } catch (const std::exception& error) {
        job.error = fmt::format("{}: {}", job.source.string(), error.what());
    }
}

void renderAll(const BuildPaths& paths, std::vector<Job>& jobs) {
    Band::prepareLibrary();
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, hence at least one worker. Being declared after `next`,
    // the workers are joined before it is destroyed, and the function returns when all jobs are
    // done.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter hands each index to a single worker, so the jobs need no lock.
            for (auto index = next++; index < jobs.size(); index = next++)
                render(paths, jobs[index]);
        });
    }
}

} // namespace

BuildReport build(const BuildPaths& paths) {
    BuildReport report;
    auto jobs = readJobs(paths, report.errors);
    if (!report.errors.empty())
        return report;

    tidyFolders(paths, jobs);
    // A missing stamp reads as empty and can't match, since a job's stamp ends in a newline. A
    // deleted output is rendered again even if its stamp matches.
    std::erase_if(jobs, [&](const Job& job) {
        return fs::exists(paths.resources / job.output) && contentsOf(stampFile(paths, job)) == job.stamp;
    });
    if (!jobs.empty())
        renderAll(paths, jobs);
    // Only the stale jobs are left to count, and errors come in job order, whichever worker
    // finished first.
    for (const auto& job : jobs) {
        if (job.error.empty())
            ++report.rendered;
        else
            report.errors.push_back(job.error);
    }
    return report;
}

} // namespace sound
