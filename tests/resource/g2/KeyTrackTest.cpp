#include "resource/PositionTrackV1.h"
#include "resource/RotationTrack.h"
#include "resource/RotationTrackV2.h"
#include "resource/ScaleTrackV1.h"
#include "resource/TextureAnimTrack.h"
#include "resource/VectorTrack.h"
#include "resource/VectorTrackV2.h"
#include "tests/support/ByteSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

void KeyTrackExpectMatrixNear(const Matrix& m, const Matrix& expected, const char* what)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(m.m[r][c], expected.m[r][c], 1e-5f) << what << " [" << r << "][" << c << "]";
}

Matrix Quat(float x, float y, float z, float w)
{
    Matrix m;
    m.MakeRotateQuaternion(RotationKey{0, x, y, z, w});
    return m;
}

// A rotation about y by radians, as a key.
RotationKey YKey(int frame, float radians)
{
    return RotationKey{frame, 0.0f, std::sin(radians / 2), 0.0f, std::cos(radians / 2)};
}

Matrix Translate(float x, float y, float z)
{
    Matrix m;
    m.MakeTranslate(x, y, z);
    return m;
}

Matrix Scale(float x, float y, float z)
{
    Matrix m;
    m.MakeScale(x, y, z);
    return m;
}

// The caller's matrix before an evaluation: a marker an evaluation that holds must keep.
Matrix Marker()
{
    return Scale(7, 7, 7);
}

struct MatrixCase
{
    const char* what;
    std::function<void(Matrix&)> evaluate;
    Matrix expected;
};

void RunCases(const std::vector<MatrixCase>& cases)
{
    for (const MatrixCase& c : cases)
    {
        Matrix m = Marker();
        c.evaluate(m);
        KeyTrackExpectMatrixNear(m, c.expected, c.what);
    }
}

} // namespace

TEST(KeyTrackTest, FirstFormatPositionAndScaleMatchTheTable)
{
    PositionTrackV1 none;
    PositionTrackV1 one;
    one.AddKey(5, 1, 2, 3);
    PositionTrackV1 two;
    two.AddKey(10, 0, 0, 0);
    two.AddKey(20, 10, 20, -10);
    ScaleTrackV1 noScale;
    ScaleTrackV1 oneScale;
    oneScale.AddKey(0, 2, 3, 4, 0, 1, 0, 1.0f);
    ScaleTrackV1 twoScales;
    twoScales.AddKey(0, 2, 2, 2, 0, 1, 0, 0.0f);
    twoScales.AddKey(10, 3, 3, 3, 0, 1, 0, 0.0f);

    RunCases({
        {"no position key", [&](Matrix& m) { none.Evaluate(3, m); }, Matrix::Identity()},
        {"one position key", [&](Matrix& m) { one.Evaluate(0, m); }, Translate(1, 2, 3)},
        {"half-way", [&](Matrix& m) { two.Evaluate(15, m); }, Translate(5, 10, -5)},
        {"before the first key extrapolates", [&](Matrix& m) { two.Evaluate(0, m); },
         Translate(-10, -20, 10)},
        {"at the last key holds", [&](Matrix& m) { two.Evaluate(20, m); }, Marker()},
        {"past the last key holds", [&](Matrix& m) { two.Evaluate(99, m); }, Marker()},
        {"no scale key", [&](Matrix& m) { noScale.Evaluate(m); }, Matrix::Identity()},
        {"one scale key, rotation unused", [&](Matrix& m) { oneScale.Evaluate(m); }, Scale(2, 3, 4)},
        {"several scale keys hold", [&](Matrix& m) { twoScales.Evaluate(m); }, Marker()},
    });
    const ScaleRotationKey& k = oneScale.GetKeys()[0];
    EXPECT_NEAR(k.qy, std::sin(0.5f), 1e-6f);
    EXPECT_NEAR(k.qw, std::cos(0.5f), 1e-6f);
}

TEST(KeyTrackTest, SecondFormatRotationMatchesTheTable)
{
    // Base: a quarter turn about z, moved; keys about y.
    Matrix base;
    base.MakeRotateZ(1.5707964f);
    base.m[3][0] = 4;
    base.m[3][1] = 5;
    base.m[3][2] = 6;
    Matrix baseRotation = base;
    baseRotation.m[3][0] = baseRotation.m[3][1] = baseRotation.m[3][2] = 0;

    RotationTrackV2 none;
    RotationTrackV2 one;
    one.AddKey(YKey(10, 1.0f));
    RotationTrackV2 pair;
    pair.AddKey(YKey(10, 0.2f));
    pair.AddKey(YKey(20, 1.2f));
    RotationTrackV2 late; // first key after frame 0: the blend starts from the base
    late.AddKey(YKey(10, 1.0f));
    late.AddKey(YKey(20, 2.0f));
    // cos(half angle) 0.96 against the identity: close enough for linear weights.
    const float close = 2 * std::acos(0.96f);
    RotationTrackV2 near;
    near.AddKey(RotationKey{0, 0, 0, 0, 1});
    near.AddKey(YKey(10, close));
    // cos(half angle) 0.5: sine weights, a true spherical blend.
    const float wide = 2 * std::acos(0.5f);
    RotationTrackV2 far;
    far.AddKey(RotationKey{0, 0, 0, 0, 1});
    far.AddKey(YKey(10, wide));
    RotationTrackV2 flipped; // the same rotation stored with the opposite sign
    flipped.AddKey(YKey(0, 0.4f));
    RotationKey negated = YKey(10, 0.4f);
    negated.x = -negated.x;
    negated.y = -negated.y;
    negated.z = -negated.z;
    negated.w = -negated.w;
    flipped.AddKey(negated);

    Matrix linear = Quat(0, 0.5f * std::sin(close / 2), 0, 0.5f + 0.5f * 0.96f);
    Matrix halfOfBase; // half-way from the base's quarter turn about z to a turn about y
    {
        const RotationKey from = RotationTrackV2::BaseKey(base);
        halfOfBase.MakeRotateQuaternion(RotationTrackV2::Blend(0.5f, from, YKey(10, 1.0f)));
    }
    Matrix scaled = Scale(2, 2, 2);
    Matrix scaledTurn;
    scaledTurn.Multiply(Scale(2, 2, 2), Quat(0, std::sin(0.35f), 0, std::cos(0.35f)));

    RunCases({
        {"no key takes the base",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             none.Evaluate(3, base, m);
         },
         base},
        {"one key",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             one.Evaluate(0, base, m);
         },
         Quat(0, std::sin(0.5f), 0, std::cos(0.5f))},
        {"half-way between keys",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             pair.Evaluate(15, base, m);
         },
         Quat(0, std::sin(0.35f), 0, std::cos(0.35f))},
        {"at the last key",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             pair.Evaluate(20, base, m);
         },
         Quat(0, std::sin(0.6f), 0, std::cos(0.6f))},
        {"past the last key",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             pair.Evaluate(500, base, m);
         },
         Quat(0, std::sin(0.6f), 0, std::cos(0.6f))},
        {"at frame 0 before a late first key",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             late.Evaluate(0, base, m);
         },
         baseRotation},
        {"half-way to a late first key",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             late.Evaluate(5, base, m);
         },
         halfOfBase},
        {"dot 0.96 blends linearly",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             near.Evaluate(5, base, m);
         },
         linear},
        {"dot 0.5 blends on the sphere",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             far.Evaluate(5, base, m);
         },
         Quat(0, std::sin(wide / 4), 0, std::cos(wide / 4))},
        {"opposite signs take the short way",
         [&](Matrix& m)
         {
             m.MakeIdentity();
             flipped.Evaluate(5, base, m);
         },
         Quat(0, std::sin(0.2f), 0, std::cos(0.2f))},
        {"the scale already there stays",
         [&](Matrix& m)
         {
             m = scaled;
             pair.Evaluate(15, base, m);
         },
         scaledTurn},
    });
}

TEST(KeyTrackTest, SecondFormatScaleAndPositionMatchTheTable)
{
    Matrix base;
    base.MakeTranslate(10, 20, 30);
    VectorTrackV2 none;
    VectorTrackV2 late;
    late.AddKey(VectorKey{10, 3, 5, 7, 0});
    late.AddKey(VectorKey{20, 5, 5, 5, 0});
    Matrix movedHalf = Marker();
    movedHalf.m[3][0] = 6.5f;
    movedHalf.m[3][1] = 12.5f;
    movedHalf.m[3][2] = 18.5f;
    Matrix baseOnly = Marker();
    baseOnly.m[3][0] = 10;
    baseOnly.m[3][1] = 20;
    baseOnly.m[3][2] = 30;
    Matrix last = Marker();
    last.m[3][0] = last.m[3][1] = last.m[3][2] = 5;

    RunCases({
        {"no scale key", [&](Matrix& m) { none.EvaluateScale(4, m); }, Matrix::Identity()},
        {"scale before a late first key starts at one", [&](Matrix& m) { late.EvaluateScale(5, m); },
         Scale(2, 3, 4)},
        {"scale between keys", [&](Matrix& m) { late.EvaluateScale(15, m); }, Scale(4, 5, 6)},
        {"scale past the last key", [&](Matrix& m) { late.EvaluateScale(25, m); }, Scale(5, 5, 5)},
        {"no position key copies the base", [&](Matrix& m) { none.EvaluatePosition(4, base, m); }, baseOnly},
        {"position before a late first key starts at the base",
         [&](Matrix& m) { late.EvaluatePosition(5, base, m); }, movedHalf},
        {"position past the last key", [&](Matrix& m) { late.EvaluatePosition(30, base, m); }, last},
    });
}

TEST(KeyTrackTest, TextureAnimationDrivesChannelsZeroToFourOnly)
{
    TextureAnimTrack track;
    track.AddKey(0, TextureAnimKey{0, 0.0f});
    track.AddKey(0, TextureAnimKey{10, 1.0f});
    track.AddKey(2, TextureAnimKey{20, 4.0f}); // a single key still ahead
    track.AddKey(3, TextureAnimKey{10, 2.0f});
    track.AddKey(3, TextureAnimKey{20, 4.0f});
    track.AddKey(7, TextureAnimKey{0, 99.0f});
    struct Case
    {
        float time;
        float expected[5];
    };
    const Case cases[] = {
        {5.0f, {0.5f, -1.0f, 4.0f, 1.0f, -1.0f}},  // channel 3 extrapolates before its first key
        {15.0f, {1.0f, -1.0f, 4.0f, 3.0f, -1.0f}}, // channel 0 holds its last key
        {25.0f, {1.0f, -1.0f, 4.0f, 4.0f, -1.0f}},
    };
    for (const Case& c : cases)
    {
        float out[5] = {-1, -1, -1, -1, -1};
        track.Evaluate(c.time, out);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(out[i], c.expected[i], 1e-6f) << "time " << c.time << " channel " << i;
    }
}

TEST(KeyTrackTest, ReadersTakeWhatTheCountsAnnounceAndRefuseWhatDoesNotFit)
{
    fixtures::ByteSink s;
    s.I32(2).I32(0).F32(0).F32(0).F32(0).F32(1).I32(9).F32(0.5f).F32(0).F32(0).F32(0.5f);
    s.I32(-3); // a negative count reads nothing
    s.I32(1).I32(4).F32(1).F32(2).F32(3).F32(77);
    CByteReader in(s.bytes.data(), s.bytes.size());
    std::vector<RotationKey> rotations;
    ASSERT_TRUE(RotationTrack::Read(in, rotations));
    ASSERT_EQ(rotations.size(), 2u);
    EXPECT_EQ(rotations[1].frame, 9);
    EXPECT_EQ(rotations[1].w, 0.5f);
    std::vector<VectorKey> vectors;
    ASSERT_TRUE(VectorTrack::Read(in, vectors));
    EXPECT_TRUE(vectors.empty());
    ASSERT_TRUE(VectorTrack::Read(in, vectors));
    ASSERT_EQ(vectors.size(), 1u);
    EXPECT_EQ(vectors[0].z, 3.0f);
    EXPECT_EQ(vectors[0].unused, 77.0f);
    EXPECT_EQ(in.Remaining(), 0u);

    for (int32_t count : {3, 0x7FFFFFFF, 0x0CCCCCCD})
    {
        fixtures::ByteSink big;
        big.I32(count).I32(0).F32(0).F32(0).F32(0).F32(1).I32(1).F32(0).F32(0).F32(0).F32(1);
        CByteReader r(big.bytes.data(), big.bytes.size());
        std::vector<RotationKey> keys;
        EXPECT_FALSE(RotationTrack::Read(r, keys)) << count;
        EXPECT_TRUE(keys.empty());
        CByteReader v(big.bytes.data(), big.bytes.size());
        std::vector<VectorKey> vkeys;
        EXPECT_FALSE(VectorTrack::Read(v, vkeys)) << count;
    }
}

TEST(KeyTrackTest, TextureAnimationReaderCollectsRepeatedChannels)
{
    fixtures::ByteSink s;
    s.I32(3);
    s.I32(0).I32(1).I32(0).F32(1.0f);
    s.I32(3).I32(0);
    s.I32(0).I32(1).I32(5).F32(2.0f);
    TextureAnimTrack track;
    CByteReader in(s.bytes.data(), s.bytes.size());
    ASSERT_TRUE(track.Read(in));
    ASSERT_EQ(track.GetChannels().at(0).size(), 2u);
    EXPECT_EQ(track.GetChannels().at(0)[1].value, 2.0f);

    fixtures::ByteSink bad;
    bad.I32(1).I32(0).I32(0x20000000).I32(0).F32(1.0f);
    TextureAnimTrack refused;
    CByteReader r(bad.bytes.data(), bad.bytes.size());
    EXPECT_FALSE(refused.Read(r));
}
