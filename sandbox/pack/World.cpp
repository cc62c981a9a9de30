/*
 * Checks that the content files parse, collects the jobs of all the add functions in one list and
 * runs them on a pool of threads. One Output is shared by every step. Once its ok() is false no
 * further job is begun, and the closing build file is not written.
 */
#include "sandbox/pack/World.h"

#include "base/Text.h"
#include "sandbox/art/Art.h"
#include "sandbox/art/Canvas.h"
#include "sandbox/pack/Content.h"
#include "sandbox/pack/Tables.h"
#include "sandbox/sound/Sounds.h"

#include <nlohmann/json.hpp>
#include <thread>

namespace nuvo::sandbox {

namespace {

void runAll(const Jobs& jobs, Output& out)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size() && out.ok(); i = next++) {
            try {
                jobs[i](out);
            } catch (const Json::exception& error) {
                out.fail(error.what());
            }
        }
    };
    // The workers are declared after the counter, so on return they are destroyed, and thereby
    // joined, first. No job is still running when runAll() comes back, and releaseFonts() relies
    // on that.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

} // namespace

bool buildWorld(const std::string& folder)
{
    Output out(folder);
    for (const ContentFile& file : contentFiles()) {
        if (!Json::accept(file.text))
            out.fail(concat("content/", file.path, " is not valid JSON"));
    }

    // The longest jobs come first, so that all threads end at about the same time.
    Jobs jobs;
    for (const auto add :
         {addMaps, addSounds, addBackdrops, addFigures, addEffects, addInterface, addLettering, addTables})
        add(jobs);
    runAll(jobs, out);
    releaseFonts();

    // Written last: a folder that has this file is complete.
    if (out.ok())
        out.write("res/build.json", contentFiles("build.json").front().text);
    return out.ok();
}

} // namespace nuvo::sandbox
