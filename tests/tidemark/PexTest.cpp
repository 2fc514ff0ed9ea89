/*
 * Checks both ways into the particle settings: pex::parse flattens XML text into a texture name
 * and a table of numbers, and pex::load turns a file of the resources into an emitter's
 * parameters. The inputs leave out, repeat and spoil values on purpose, so the tests also fix the
 * fallbacks.
 */
#include "tidemark/pex.h"

#include "support/TempResources.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace tidemark {
namespace {

TEST(Pex, NamesParametersAfterElementsAndAttributes) {
    support::TestRuntime test;
    const auto table = pex::parse(R"(<?xml version="1.0"?><particleEmitterConfig version="2">
        <texture name="bling.png" data="AAAA"/><gravity x="0" y="-300"></gravity><startColor red="1" alpha="0.5"/>
        <speed value="9"/><speed value="1.5e-05"/><angle value="wide"/><shape data="12"/><unclosed value="1")",
                                  test.log);
    EXPECT_EQ(table.textureName, "bling.png");
    // Each key joins element and attribute, while "value" adds nothing to the element's name. The
    // later speed replaces the 9, and "wide", the shape's data and the unclosed element leave no
    // number.
    EXPECT_EQ(table.numbers, (decltype(table.numbers){{"gravityx", 0},
                                                      {"gravityy", -300},
                                                      {"startColorRed", 1},
                                                      {"startColorAlpha", 0.5f},
                                                      {"speed", 1.5e-05f}}));
    EXPECT_EQ(test.logged, "skip\n");
}

TEST(Pex, LoadsParametersForAnEmitter) {
    const support::TempResources resources;
    resources.write("a.pex", R"(<texture name="a.png"/><particleLifeSpan value="0"/><blendFuncDestination value="1"/>
                                <radialAccelVariance value="4"/><finishColorVariance blue="0.25"/>)");
    support::TestRuntime test({.resources = resources.path()});
    const auto load = [&](auto... names) { return pex::load(test.runtime.files, test.log, names...); };

    const auto params = load("a.pex");
    EXPECT_EQ(params.textureFileName, "a.png");
    // The file says 0, but a lifespan of 0 is raised to 1.
    EXPECT_EQ(params.particleLifespan.value, 1);
    EXPECT_EQ(params.blendMode, engine::BlendMode::add);
    EXPECT_EQ(params.radialAcceleration.variance, 4);
    // Channels that the file doesn't name stay 0, alpha included.
    EXPECT_EQ(params.finishColor.variance, (engine::Color{0, 0, 0.25f, 0}));
    // A texture passed by the caller wins over the file's.
    EXPECT_EQ(load("a.pex", "b.png").textureFileName, "b.png");
    EXPECT_THAT([&] { load("b.pex"); }, testing::ThrowsMessage<std::runtime_error>("b.pex not found"));
}

} // namespace
} // namespace tidemark
