/*
 * Damages skeletons, particle files and maps, and shows what the game makes of them. Each of the
 * three fuzz functions builds a Fuzzer for the round, settles which resource is to be damaged and
 * passes `feedStage` a function that loads a file by the name it is given, puts the result on the
 * stage and steps the session. Maps need more: the sample map and further files are first written
 * into the copy of the resources.
 */
#include "game/App.h"
#include "soak/fuzz/Fuzzer.h"
#include "tidemark/pex.h"
#include "tidemark/spineWrapper.h"
#include "tidemark/tiled/load.h"
#include "tidemark/tiledTools/bodies.h"
#include "tidemark/tiledTools/camera.h"
#include "tidemark/tiledTools/objects.h"

namespace soak {

using namespace tidemark;
using namespace std::chrono_literals;
using drive::Session;
namespace fs = std::filesystem;

namespace {

void animate(Session& session, const std::string& file) {
    game::Root& root = session.app().root;
    // The event handler takes whatever the skeleton sends and drops it.
    const auto figure = root.display.make<spineWrapper>(root, file, SpineOptions{.onEvent = [](const auto&) {}});
    // Which sheet a skeleton is shown on is up to the game, so a twin shows one picture for every attachment.
    engine::Display& display = root.runtime.display;
    // This pointer shares ownership of the figure but points at its skeleton's data, so the data
    // can't go away while the twin still holds it.
    const auto twin = display.make<engine::SkeletonView>(
        display, std::shared_ptr<const engine::SkeletonData>(figure, &figure->skeleton.data()),
        [picture = display.assets().image("icon.png")](const std::string&) { return picture; });
    twin->setPosition(root.center());
    // The twin plays nothing itself. It takes over the figure's pose in each frame, for as long as
    // its own scope lasts.
    root.runtime.enterFrame.connect(twin->scope(), [&twin = *twin, &figure = *figure] {
        twin.skeleton = figure.skeleton;
        twin.redraw();
    });
    const engine::SkeletonData& data = figure->skeleton.data();
    for (const engine::Animation& animation : data.animations) {
        // `pick` needs something to pick from, and a skeleton may come without skins.
        if (!data.skins.empty())
            figure->skeleton.setSkin(session.random.pick(data.skins).name);
        figure->play(animation.name, Loop(session.random.between(0, 1)), session.random.between(0, 1));
        // Queued behind the first, so that the change from one animation to another is tried too.
        figure->add(session.random.pick(data.animations).name, Loop::yes);
        show(session, 1s);
    }
}

void emit(Session& session, const std::string& file) {
    engine::Runtime& runtime = session.runtime();
    // The picture is named here by its full path, because the damaged copy goes by a name of its
    // own.
    const auto params = pex::load(runtime.files, runtime.log, file, "emitters/bling.png");
    runtime.display.make<engine::Emitter>(runtime.display, params)->setPosition(runtime.display.screen().center());
    show(session, 2s);
}

void runMap(Session& session, const std::string& file) {
    using namespace tiledTools;
    game::Root& root = session.app().root;
    const auto map = tiled::load(root, file);
    root.runtime.physics.start();
    // The plus turns the lambda into a plain function pointer. Without it the list would have no
    // single type.
    for (const auto create : {+[](TileMap& map) { createBodies(map); }, createChains, createJoints, createParticles,
                              createObjects, tintObjects})
        create(*map);
    createGUI(*map);
    startEmitters(*map);
    sort(*map, "things");
    center(*map);
    boundsCheck(*map);
    show(session, 600ms);
}

} // namespace

void fuzzSkeletons(Round& round) {
    Fuzzer fuzzer(round);
    fuzzer.feedStage(fuzzer.pickResource("spine", ".json"), animate);
}

void fuzzParticles(Round& round) {
    Fuzzer fuzzer(round);
    fuzzer.feedStage(fuzzer.pickResource("emitters", ".pex"), emit);
}

void fuzzMaps(Round& round) {
    Fuzzer fuzzer(round);
    const fs::path& resources = fuzzer.resources();
    const std::string file = "maps/fair.json";
    const std::string sample = engine::readFile(HAVOC_SAMPLE_MAP).value();
    overwrite(resources / file, sample);
    // An object file with one body of 9 by 9 in it, written beside the map.
    overwrite(resources / "objects/stall.json", R"({"width": 1, "height": 1, "tilewidth": 32, "tileheight": 32,
        "tilesets": [], "layers": [{"type": "objectgroup", "objects": [
            {"name": "counter", "width": 9, "height": 9, "properties": {"physics:enabled": true}}]}]})");
    overwrite(resources / "pex/bling.pex", engine::readFile(resources / "emitters/bling.pex").value());
    // `copy_file` throws if the target exists, so the resources must not have pictures of these
    // names already.
    for (const char* picture : {"maps/tiles.png", "pex/bling.png", "bling.png"})
        fs::copy_file(resources / "emitters/bling.png", resources / picture);
    fuzzer.feedStage(file, runMap);
}

} // namespace soak
