/*
 * Builds the campaign from its data file and checks the records while reading them.
 * `Campaign::read` takes the size classes and regions first, because each state names one of both
 * and is checked against them; the heroes follow. The nested `read` functions each turn one record
 * into a value, and the two finders search the heroes and their costumes by skin.
 */
#include "game/data/Campaign.h"

#include "brio/strings.h"
#include "game/constants.h"

namespace game {

namespace {

// The levels stand under the class's name and the bonus under its lower-case form, as in `Tiny`
// and `tiny_bonus`. With 5 ranks and 4 modes the loop makes 20 checks. One record can answer
// several of them, but 5 records are needed all the same.
SizeClass readSizeClass(const Field& file, const std::string& name) {
    const Field levels = file[name];
    SizeClass size{levels.listOf<LevelRecord>(), file[brio::lower(name) + "_bonus"].whole()};
    levels.require(std::ssize(size.levels) >= TOTAL_LEVELS, "needs a record for every rank");
    for (int level = 1; level <= TOTAL_LEVELS; ++level)
        for (const auto mode : {&LevelRecord::hits, &LevelRecord::zone, &LevelRecord::collect, &LevelRecord::survival})
            levels.require(std::ranges::any_of(size.levels,
                                               [&](const LevelRecord& record) {
                                                   // Both ends count: a record from 2 to 4 serves ranks
                                                   // 2, 3 and 4.
                                                   return record.min <= level && level <= record.max &&
                                                          !(record.*mode).empty();
                                               }),
                           "needs a mission of every mode for level " + std::to_string(level));
    return size;
}

} // namespace

Costume Costume::read(const Field& field) {
    // `secret` may be left out: a missing one, or any text but `yes`, gives false.
    const auto secret = field.find("secret");
    return {field["skin"].text(), field["label"].text(), field["info"].text(), secret && secret->text() == "yes"};
}

// The pointer leads into `costumes`, so it is good only while that list stays unchanged. Null
// means that no costume has the skin.
const Costume* Hero::findCostume(std::string_view skin) const {
    const auto found = std::ranges::find(costumes, skin, &Costume::skin);
    return found == costumes.end() ? nullptr : &*found;
}

Hero Hero::read(const Field& field) {
    const std::string sex = field["sex"].text();
    // Checked ahead of the conversion below, which takes anything but `male` as female.
    field["sex"].require(sex == "male" || sex == "female", "must be male or female");
    Hero hero{field["name"].text(), field["label"].text(), sex == "male" ? Sex::male : Sex::female,
              field["costumes"].listOf<Costume>()};
    field["costumes"].require(!hero.costumes.empty(), "can't be empty");
    return hero;
}

Location Location::read(const Field& field) {
    return {field["music"].text(), field["bg"].text()};
}

LevelRecord LevelRecord::read(const Field& field) {
    field["goal"].require(field["goal"].whole() > 0, "must be above 0");
    return {field["goal"].whole(), field["min"].whole(),     field["max"].whole(),     field["hits"].texts(),
            field["zone"].texts(), field["collect"].texts(), field["survival"].texts()};
}

// If two heroes share a skin, the first in `Avatars` is found.
const Hero* Campaign::findHero(std::string_view skin) const {
    const auto found = std::ranges::find_if(Avatars, [&](const Hero& hero) { return hero.findCostume(skin); });
    return found == Avatars.end() ? nullptr : &*found;
}

Campaign Campaign::read(const Field& file) {
    Campaign campaign;
    for (const char* name : {"Tiny", "Small", "Medium", "Big", "Large"})
        campaign.sizeClasses[name] = readSizeClass(file, name);
    for (const auto& [name, region] : file["regions"].members()) {
        campaign.regions[name] = region.listOf<Location>();
        region.require(campaign.regions[name].size() >= 2, "needs at least two locations");
    }
    for (const auto& [key, field] : file["us_states"].members()) {
        // `state` refers to the entry in the map, so the checks below read what was stored.
        const UsState& state = campaign.us_states[key] = {field["name"].text(),
                                                          {field["x"].number(), field["y"].number()},
                                                          field["region"].text(),
                                                          field["level"].text()};
        field["region"].require(campaign.regions.contains(state.region), "names no region");
        field["level"].require(campaign.sizeClasses.contains(state.level), "names no size class");
    }
    campaign.Avatars = file["Avatars"].listOf<Hero>();
    file["Avatars"].require(!campaign.Avatars.empty(), "can't be empty");
    return campaign;
}

} // namespace game
