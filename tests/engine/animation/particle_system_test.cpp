/*
 * Checks the life of particles by counting them over time, for a single burst and for a steady
 * stream, and how each takes being deactivated and activated again.
 */
#include "engine/animation/particle_system.h"

#include <gtest/gtest.h>

#include "engine/resources/template.h"
#include "support/frames.h"

namespace kivo {
namespace {

ParticleSystem& Make(const std::string& fields) {
  const std::string json =
      R"({"name": "puff", "components": {"sprite": {}, "particles": )" + fields + "}}";
  return Template(Fields::Parse("puff", json)).Instantiate().At<ParticleSystem>();
}

TEST(ParticleSystemTest, ABurstPlaysOutAndComesAgainWhenActivated) {
  ParticleSystem& puff = Make(R"({"burst": 7, "life": 0.5})");
  StepFrames();
  EXPECT_EQ(puff.ParticleCount(), 7);
  StepSeconds(0.6);
  EXPECT_FALSE(puff.IsPlaying());
  // Switching the node off and on starts the burst afresh, although it had played out.
  puff.GetNode().SetActive(false);
  puff.GetNode().SetActive(true);
  StepFrames();
  EXPECT_EQ(puff.ParticleCount(), 7);
}

TEST(ParticleSystemTest, StoppingLetsParticlesFinishAndOutlastsDeactivation) {
  ParticleSystem& stream = Make(R"({"rate": 20})");
  StepSeconds(3);
  stream.Stop();
  StepSeconds(0.5);
  // The stream had 20 alive, each lasting one second. Half a second after the stop the older half
  // is gone, and activating the node below must not start it again.
  EXPECT_NEAR(stream.ParticleCount(), 10, 1);
  stream.GetNode().SetActive(false);
  stream.GetNode().SetActive(true);
  StepSeconds(0.5);
  EXPECT_EQ(stream.ParticleCount(), 0);
}

}  // namespace
}  // namespace kivo
