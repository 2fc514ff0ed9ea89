/*
 * Checks a loaded save against the campaign and writes back values that fit it. Heroes and
 * costumes come first, then states and ranks, then dates and plain numbers. Lists lose their bad
 * entries, numbers are pulled into range, and dates that can't be parsed become the present time.
 */
#include "game/utils/mendSave.h"

#include "brio/store/Data.h"
#include "engine/time/Date.h"
#include "game/constants.h"
#include "game/data/Campaign.h"
#include "game/keys.h"
#include "game/scene/selectState/stateDraw.h"

namespace game {

namespace {

using brio::Data, brio::Key, brio::TextList;

/// The step after the last of the tutorial.
constexpr int tutorialDone = 11;

// Pulls a number into its range and writes it back; with 0 as the low bound, -5 becomes 0 and 7
// stays.
template <class T>
void clamp(Data& data, Key<T> key, T low, T high = std::numeric_limits<T>::max()) {
    data.set(key, std::clamp(data.get(key), low, high));
}

/// Drops the entries that aren't allowed, and the repeats.
template <class Predicate>
void sift(Data& data, Key<TextList> key, Predicate isAllowed) {
    // The first of equal entries keeps its place: a, x, b, a becomes a, b when x isn't allowed.
    TextList kept;
    for (const std::string& entry : data.get(key))
        if (isAllowed(entry) && std::ranges::count(kept, entry) == 0)
            kept.push_back(entry);
    data.set(key, kept);
}

const Hero* heroNamed(const Campaign& campaign, std::string_view name) {
    const auto found = std::ranges::find(campaign.Avatars, name, &Hero::name);
    return found == campaign.Avatars.end() ? nullptr : &*found;
}

/// An unlocked costume, of the chosen hero if there is one.
std::string fallbackCostume(const Data& data, const Campaign& campaign) {
    // Relies on mendHero having sifted this list, so that each skin belongs to a hero. With no
    // valid hero chosen, hero is null, no skin matches it, and the first unlocked one is taken.
    const TextList unlocked = data.get(keys::unlockedAvatars);
    const Hero* hero = heroNamed(campaign, data.get(keys::chosenAvatar).value_or(""));
    for (const std::string& skin : unlocked)
        if (campaign.findHero(skin) == hero)
            return skin;
    // With nothing unlocked, it takes the first costume of the chosen hero, or else of the
    // campaign's first hero.
    return unlocked.empty() ? (hero ? *hero : campaign.Avatars.front()).costumes.front().skin : unlocked.front();
}

void mendHero(Data& data, const Campaign& campaign) {
    sift(data, keys::unlockedAvatars, [&](const std::string& skin) { return campaign.findHero(skin); });
    sift(data, keys::collectedPrize, [&](const std::string& name) { return heroNamed(campaign, name); });

    const brio::MaybeText costume = data.get(keys::chosenCostume);
    // A player who has neither chosen nor unlocked anything is left without a hero, instead of
    // being given a fallback.
    const bool isNewPlayer = !costume && !data.get(keys::chosenAvatar) && data.get(keys::unlockedAvatars).empty();
    if (isNewPlayer)
        return;
    const std::string skin = costume && campaign.findHero(*costume) ? *costume : fallbackCostume(data, campaign);
    data.set(keys::chosenCostume, skin);
    // The hero is derived from the costume, so a saved pair that disagrees comes out matching. The
    // lookup succeeds, since skin is one that the campaign knows.
    data.set(keys::chosenAvatar, campaign.findHero(skin)->name);
}

void mendStates(Data& data, const Campaign& campaign) {
    const auto isState = [&](const std::string& key) { return campaign.us_states.contains(key); };
    sift(data, keys::statesLeft, isState);

    brio::NumberMap ranks;
    // A rank of 0 becomes 1, and one above TOTAL_LEVELS becomes TOTAL_LEVELS. States without a
    // rank get none.
    for (const auto& [key, rank] : data.get(keys::campaignProgress))
        if (isState(key))
            ranks[key] = std::clamp(rank, 1, TOTAL_LEVELS);
    data.set(keys::campaignProgress, ranks);

    // The offer is cleaned before it is filled up, so that unknown states and repeats take no
    // places. Missing places then go to campaign states not yet in it.
    sift(data, keys::campaignAvailable, isState);
    TextList offer = data.get(keys::campaignAvailable);
    for (const auto& [key, state] : campaign.us_states)
        if (offer.size() < statesOnOffer && std::ranges::count(offer, key) == 0)
            offer.push_back(key);
    // Cuts an offer that was saved too long, keeping its first entries.
    offer.resize(std::min(offer.size(), statesOnOffer));
    data.set(keys::campaignAvailable, offer);
}

} // namespace

void mendSave(Data& data, const Campaign& campaign, engine::Instant now) {
    mendHero(data, campaign);
    mendStates(data, campaign);
    for (const auto date : {keys::campaignLastDraw, keys::firstRunTime})
        if (!engine::parseDate(data.get(date)))
            data.set(date, engine::formatDate(now));
    for (const auto count : {keys::coins, keys::hiScore, keys::triviaPos})
        clamp(data, count, 0);
    clamp(data, keys::tutorialStep, 1, tutorialDone);
    // The bounds are written as doubles because the template deduces one type from the key and the
    // bounds.
    clamp(data, keys::volume, 0.0, 1.0);
}

} // namespace game
