/*
 * Spoils a text in one or several places, with all chance taken from the given generator. Nine
 * times in ten `mutate` tries to read the text as JSON, and then changes values in the tree and
 * writes it out again. Otherwise, or if the text isn't JSON, the changes go to its bytes. Both
 * ways draw on the same two lists of odd values.
 */
#include "soak/fuzz/mutate.h"

#include "engine/files/Json.h"

#include <nlohmann/json.hpp>

namespace soak {

using engine::Json;
using engine::Random;

namespace {

// These go into texts as they are and also through the JSON parser, so each entry here and in
// `oddValues` must be valid JSON by itself.
constexpr const char* oddNumbers[] = {"0",     "-1",         "1",           "2",          "0.5",   "1e-7",  "1e-40",
                                      "255",   "-1000",      "65536",       "1e6",        "1e9",   "1e18",  "3e38",
                                      "-3e38", "2147483647", "-2147483648", "4294967296", "1e300", "-1e300"};
constexpr const char* oddValues[] = {"null",
                                     "true",
                                     "false",
                                     "[]",
                                     "{}",
                                     "[[]]",
                                     "[null]",
                                     R"({"": {}})",
                                     R"("")",
                                     R"("nan")",
                                     R"("-inf")",
                                     R"("12")",
                                     R"("../../x")",
                                     R"("a.b.c")",
                                     R"("{} %s")",
                                     R"("\u0000")",
                                     R"("\n\n")",
                                     R"("\ud83d\uddf3")",
                                     R"("Fri Dec 31 9999 23:59:59.999")",
                                     R"("Mon Jan 01 0001 00:00:00.000")"};

// `between` includes both ends, so an `end` of 40 gives 0 to 39.
std::size_t below(std::size_t end, Random& random) {
    return static_cast<std::size_t>(random.between(0, static_cast<int>(end) - 1));
}

// The table must not be empty. Both callers ask `hasEntries` first.
Json::iterator anyEntry(Json& table, Random& random) {
    return std::next(table.begin(), static_cast<std::ptrdiff_t>(below(table.size(), random)));
}

bool hasEntries(const Json& value) {
    return value.is_structured() && !value.empty();
}

/// Every branch is as likely as its siblings, so a long list doesn't crowd out the rest.
Json& anyValue(Json& root, Random& random) {
    Json* value = &root;
    // A root with entries is always left. Further down, the walk stops at a value with entries one
    // time in eight: 1/8 for the first level, 7/64 for the second.
    while (hasEntries(*value) && (value == &root || random.between(1, 8) > 1))
        value = &*anyEntry(*value, random);
    return *value;
}

void changeEntries(Json& table, Random& random) {
    const auto entry = anyEntry(table, random);
    // A copy, because inserting may move the entries that the iterator points to.
    const Json copy = *entry;
    if (random.between(0, 1))
        table.erase(entry);
    else if (table.is_array())
        table.insert(table.begin(), std::size_t{1} << random.between(0, 6), copy);
    else
        table[entry.key() + (random.between(0, 1) ? ".1" : "2")] = copy;
}

void changeValue(Json& root, Random& random) {
    // Copied before the target is chosen, since the target may contain this value or be the same
    // one.
    const Json another = anyValue(root, random);
    Json& value = anyValue(root, random);
    // A value with entries has them changed on 1 to 7 and is replaced on 8 to 10. A number is
    // scaled on 1 and 2, becomes an odd number on 3 to 8 and is replaced on 9 and 10. Anything
    // else becomes an odd number on 1 and 2 and is replaced otherwise.
    const int roll = random.between(1, 10);
    if (roll <= 7 && hasEntries(value))
        changeEntries(value, random);
    else if (roll <= 2 && value.is_number())
        value = std::round(value.get<double>() * random.real(-2, 4));
    else if (roll <= (value.is_number() ? 8 : 2))
        value = Json::parse(random.pick(oddNumbers));
    else
        value = random.between(0, 1) ? another : Json::parse(random.pick(oddValues));
}

void changeBytes(std::string& text, Random& random) {
    constexpr const char* digits = "-.0123456789";
    const std::size_t at = below(text.size(), random);
    const std::size_t length = below(40, random);
    switch (random.between(1, 10)) {
    case 1:
        text.resize(at);
        break;
    case 2:
        text.erase(at, length);
        break;
    case 3:
        text.insert(below(text.size(), random), text.substr(at, length));
        break;
    case 4:
        text.replace(at, 1, 1, static_cast<char>(random.between(0, 255)));
        break;
    case 5:
        text.insert(at, random.pick(oddValues));
        break;
    default:
        // Half of all rolls end here. In "x=12.5;" a start at the x replaces "12.5", but a start
        // at the 5 replaces only that digit. A number at the very end works too, as `replace`
        // stops there. Without a digit ahead, the text stays as it is.
        if (const std::size_t number = text.find_first_of(digits, at); number != text.npos)
            text.replace(number, text.find_first_not_of(digits, number) - number, random.pick(oddNumbers));
    }
}

} // namespace

std::string mutate(std::string text, Random& random) {
    auto table = random.between(1, 10) > 1 ? engine::parseJson(text) : std::nullopt;
    // The product is the shift, so there are 1, 2, 4 or 8 changes, and just one in five cases out
    // of eight.
    for (int changes = 1 << random.between(0, 3) * random.between(0, 1); changes > 0; --changes) {
        if (table)
            changeValue(*table, random);
        else
            changeBytes(text, random);
    }
    return table ? table->dump() : text;
}

} // namespace soak
