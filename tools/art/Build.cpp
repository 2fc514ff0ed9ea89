/*
 * Makes art from sources, running only the jobs whose inputs or outputs have changed since the
 * last build. The stamps of that build are read once, and the jobs are checked against them and
 * run in parallel, sharing them without writing to them. A single loop then merges the outcomes
 * and looks for clashes, after which files without a maker are removed and the new stamps written.
 */
#include "art/Build.h"

#include "art/Drawing.h"
#include "art/Jobs.h"
#include "art/Parallel.h"

#include <nlohmann/json.hpp>

#include <set>

namespace art {
namespace {

namespace fs = std::filesystem;

/// What a job made, and the hash of what it made it from.
struct Stamp {
    std::size_t hash = 0;
    std::vector<std::string> outputs;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stamp, hash, outputs)

using Stamps = std::map<std::string, Stamp>;

struct Outcome {
    Stamp stamp;
    bool ran = false;
    std::string error;
};

// A missing or damaged file counts as no stamps, so the jobs run again.
Stamps readStamps(const Path& file) {
    try {
        return readJson(file).get<Stamps>();
    } catch (const std::exception&) {
        return {};
    }
}

class Builder {
public:
    Builder(const BuildFolders& folders, std::string_view toolVersion)
        : folders_(folders), toolHash_(std::hash<std::string_view>{}(toolVersion)),
          before_(readStamps(folders.stamps)) {}

    BuildResult run() const {
        const std::vector<Job> jobs = findJobs(folders_.sources);
        const auto outcomes = mapInParallel(jobs, [this](const Job& job) { return update(job); });

        BuildResult result;
        Stamps stamps;
        std::map<std::string, Path> makers;
        std::set<std::string> errors;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            // References into a std::map stay valid while entries are added, so this one can still
            // be changed after the lookups below.
            Stamp& stamp = stamps[relative(jobs[i].source)] = outcomes[i].stamp;
            result.jobsRun += outcomes[i].ran;
            if (!outcomes[i].error.empty())
                errors.insert(outcomes[i].error);
            for (const std::string& output : stamp.outputs)
                if (const auto [maker, isFirst] = makers.emplace(output, jobs[i].source); !isFirst) {
                    errors.insert(jobs[i].source.string() + ": makes " + output + ", as does " +
                                  relative(maker->second));
                    // The file holds the work of just one of the two, which isIntact can't tell. A
                    // hash of 0 makes both jobs run again next time.
                    stamp.hash = stamps[relative(maker->second)].hash = 0;
                }
        }
        for (const auto& [source, stamp] : before_)
            for (const std::string& output : stamp.outputs)
                if (!makers.contains(output))
                    fs::remove(folders_.resources / output);
        writeFile(folders_.stamps, Json(stamps).dump(1));
        result.errors.assign(errors.begin(), errors.end());
        return result;
    }

private:
    std::string relative(const Path& source) const { return source.lexically_relative(folders_.sources); }

    std::size_t hashOf(const std::vector<Path>& inputs) const {
        std::string all = std::to_string(toolHash_);
        // An SVG counts with everything it links to, so a change in a shared file reaches each
        // drawing that uses it.
        for (const Path& input : inputs)
            all += relative(input) + '\0' + (input.extension() == ".svg" ? Drawing(input).text() : readFile(input));
        return std::hash<std::string>{}(all);
    }

    bool isIntact(const Stamp& stamp) const {
        return std::ranges::all_of(
            stamp.outputs, [this](const std::string& output) { return fs::exists(folders_.resources / output); });
    }

    Outcome update(const Job& job) const {
        const auto found = before_.find(relative(job.source));
        const Stamp old = found == before_.end() ? Stamp{} : found->second;
        try {
            return blaming(job.source, [&]() -> Outcome {
                Stamp stamp{hashOf(job.inputs())};
                // The check for files makes a job run again when an output has been deleted, even
                // though its inputs are the same.
                if (stamp.hash == old.hash && isIntact(old))
                    return {old};
                for (const Output& output : job.run()) {
                    stamp.outputs.push_back(relative(output.file));
                    writeFile(folders_.resources / stamp.outputs.back(), output.bytes);
                }
                return {stamp, true};
            });
        } catch (const SourceError& error) {
            // Hash 0 has the job tried again in the next build, and the old outputs stay listed so
            // that run() doesn't remove them.
            return {{0, old.outputs}, true, error.what()};
        }
    }

    // Only a reference: the folders must outlive the Builder, as they do in build().
    const BuildFolders& folders_;
    std::size_t toolHash_;
    Stamps before_;
};

} // namespace

BuildResult build(const BuildFolders& folders, std::string_view toolVersion) {
    return Builder(folders, toolVersion).run();
}

} // namespace art
