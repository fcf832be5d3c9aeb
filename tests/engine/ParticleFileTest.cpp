/*
 * Parses property-list text held in memory and checks either the particle description that comes
 * back or the reason for refusing it. Most inputs go through plist(), which wraps a run of keys
 * and values in the outer tags. The error string is an out parameter: a refusal has to fill it
 * with a message that names the cause.
 */
#include <engine/ParticleFile.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

TEST(ParticleFileTest, ReadsEveryKindOfValueAndLeavesTheRestAtTheirDefaults) {
    std::string error;
    // life and the last part of startColor are written as <integer> where a real is wanted, and
    // speed has blanks around its number; all of them must still parse.
    auto d = engine::parseParticlePlist(plist(R"(
        <key>texture</key><string>star.png</string>
        <key>totalParticles</key><integer>80</integer>
        <key>life</key><integer>2</integer>
        <key>speed</key><real> 260.5 </real>
        <key>gravity</key><array><real>0</real><real>-300</real></array>
        <key>startColor</key><array><real>1</real><real>0.5</real><real>0.25</real><integer>1</integer></array>
        <key>endSize</key><real>-1</real>)"),
                                        error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->texture, "star.png");
    EXPECT_EQ(d->totalParticles, 80);
    EXPECT_FLOAT_EQ(d->speed, 260.5f);
    EXPECT_FLOAT_EQ(d->gravity.y, -300);
    EXPECT_FLOAT_EQ(d->startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(d->startColor.a, 1);
    // Neither duration nor angle is in the text, so -1 and 90 are the defaults showing through.
    EXPECT_FLOAT_EQ(d->duration, -1);
    EXPECT_FLOAT_EQ(d->angle, 90);
    // Without a rate the system keeps itself full: total / life.
    EXPECT_FLOAT_EQ(d->effectiveEmissionRate(), 40);
}

TEST(ParticleFileTest, RefusesAMalformedFileAndSaysWhere) {
    struct Case {
        std::string xml;
        std::string reason;
    };
    // The first two entries skip plist() because their outer structure is itself the fault. The
    // rest are sound documents that fail on a key, a value's type, an array's length or a range.
    const Case cases[] = {
        {"<plist><dict><key>life</key>", "not XML"},
        {"<plist><array/></plist>", "no <plist><dict>"},
        {plist("<key>lifetime</key><real>1</real>"), "unknown key \"lifetime\""},
        {plist("<key>life</key>"), "key \"life\" has no value"},
        {plist("<key>life</key><string>long</string>"), "key \"life\" needs <real>"},
        {plist("<key>life</key><real>1s</real>"), "key \"life\" needs <real>"},
        {plist("<key>totalParticles</key><real>5.5</real>"), "key \"totalParticles\" needs <integer>"},
        {plist("<key>gravity</key><array><real>1</real></array>"), "key \"gravity\" needs <array> of 2"},
        {plist("<key>endColor</key><real>1</real>"), "key \"endColor\" needs <array> of 4"},
        {plist("<real>1</real>"), "expected <key>, found <real>"},
        {plist("<key>totalParticles</key><integer>-3</integer>"), "totalParticles must be from 0"},
        {plist("<key>totalParticles</key><integer>99999999</integer>"), "totalParticles must be from 0"},
        {plist("<key>life</key><real>0</real>"), "life must be above 0"},
        {plist("<key>duration</key><real>-2</real>"), "duration must be -1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::parseParticlePlist(c.xml, error)) << c.xml;
        // Only part of the message has to match, so its wording around the reason may change
        // freely.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.xml << " gave: " << error;
    }
}

} // namespace
