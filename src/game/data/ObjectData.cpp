/*
 * Sorts the entries of the drop-object file into typed, range-checked records. Entries with fixed
 * names are read first and must be there; the rest are told apart by their `image`. The small
 * readers build on one another: a power-up is a pie with a type, and a pie, like the other falling
 * objects, starts from a material.
 */
#include "game/data/ObjectData.h"

namespace game {

namespace {

constexpr int fastest = 10'000;

Material readMaterial(const Field& field) {
    return {static_cast<float>(field["density"].number(0, 1000)), static_cast<float>(field["friction"].number(0, 100)),
            static_cast<float>(field["bounce"].number(0, 1))};
}

float readScale(const Field& field) {
    return static_cast<float>(field.number(0.05, 10));
}

float readStartSpeed(const Field& record) {
    return static_cast<float>(record["init_speed"].number(0, fastest));
}

DebrisRecord readDebris(const Field& field) {
    DebrisRecord record{readMaterial(field), field["image"].listOf<DebrisImage>(),
                        field["speed_min"].whole(0, fastest)};
    // Reading the least speed first lets it bound the greatest: with 200, a `speed_max` of 150
    // throws.
    record.speed_max = field["speed_max"].whole(record.speed_min, fastest);
    field["image"].require(!record.image.empty(), "can't be empty");
    return record;
}

PieRecord readPie(const Field& field) {
    return {readMaterial(field), field["image"].text(), readScale(field["hit_scale"]), readStartSpeed(field)};
}

PowerUpRecord readPowerUp(const Field& field) {
    const std::string type = field["type"].text();
    // Checked here because the line below takes anything but "bubble" for double points.
    field["type"].require(type == "bubble" || type == "double", "must be bubble or double");
    return {readPie(field), type == "bubble" ? Power::bubble : Power::doublePoints};
}

CoinRecord readCoin(const Field& field) {
    return {readMaterial(field), readScale(field["hit_scale"])};
}

} // namespace

DebrisImage DebrisImage::read(const Field& field) {
    return {field["file"].text(), static_cast<float>(field["spot"].number(0, 1)), readScale(field["scale"])};
}

DifficultyStep DifficultyStep::read(const Field& field) {
    return {field["level"].number(), field["minimum"].number(0, fastest)};
}

double ObjectData::minimumSpeed(double campaignProgress) const {
    double minimum = 0;
    // The last step that qualifies wins, so steps belong in rising order of `level`. Given level 0
    // with minimum 100 and level 10 with minimum 200, a progress of 0 gives 0, 10 still gives 100,
    // and 11 gives 200.
    for (const DifficultyStep& step : Difficulty)
        if (step.level < campaignProgress)
            minimum = step.minimum;
    return minimum;
}

ObjectData ObjectData::read(const Field& file) {
    ObjectData data;
    // `bonusDebris` looks this name up with `at`, so the entry is read outright and its absence
    // throws while loading.
    data.debris["Object_Bonus"] = readDebris(file["Object_Bonus"]);
    for (const char* name : {"Bubble", "Double"})
        data.powerUps[name] = readPowerUp(file[name]);
    data.chest = {readCoin(file["Chest"]), readStartSpeed(file["Chest"])};
    data.coin = readCoin(file["Coin"]);
    data.Difficulty = file["Difficulty"].listOf<DifficultyStep>();

    for (const auto& [name, field] : file.members()) {
        if (data.debris.contains(name) || data.powerUps.contains(name) || name == "Chest" || name == "Coin" ||
            name == "Difficulty")
            continue;
        // A list must be ruled out first, because `text` throws on one.
        if (field["image"].isList())
            data.debris[name] = readDebris(field);
        else if (const std::string image = field["image"].text(); image == "eagle" || image == "baby")
            data.traps[name] = {readMaterial(field), image == "eagle" ? TrapKind::eagle : TrapKind::baby,
                                readStartSpeed(field)};
        else
            data.pies[name] = readPie(field);
    }
    return data;
}

} // namespace game
