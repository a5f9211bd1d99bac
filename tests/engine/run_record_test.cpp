/*
 * Writes run records to bytes and reads them back. One sample, filled with extreme values, serves
 * the round trip, the size limit and the damage tests. A refused decode has to return false, give
 * a reason and leave the caller's record as it was.
 */
#include "engine/replay/run_record.h"

#include <gtest/gtest.h>

namespace {

using engine::Move;
using engine::RunRecord;

RunRecord sample() {
  RunRecord r;
  r.build = "ormund 0.1.0";
  r.rules = 0x0123456789abcdefull;
  r.game = "AutoBattler";
  r.seed = 18446744073709551615ull;
  r.settings = {{"difficulty", 7}, {"daily", 20240229}, {"offset", -3}};
  // Two moves share step 0, and the arguments reach both ends of int; the lowest is spelled as a
  // subtraction because 2147483648 does not fit an int.
  r.moves = {{0, Move(1, {})}, {0, Move(2, {3})}, {59, Move(31, {-1, 2147483647, -2147483647 - 1, 0})}, {60000, Move(4, {8, 63})}};
  r.steps = 60001;
  r.over = true;
  return r;
}

TEST(RunRecord, WhatIsWrittenReadsBackTheSame) {
  for (const RunRecord& r : {RunRecord{}, sample()}) {
    RunRecord back;
    std::string reason;
    ASSERT_TRUE(engine::decodeRecord(engine::encodeRecord(r), back, reason)) << reason;
    EXPECT_EQ(back, r);
  }
}

TEST(RunRecord, AMoveTakesAFewBytes) {
  RunRecord r = sample();
  const std::size_t before = engine::encodeRecord(r).size();
  // Five bytes a move leaves no room for a step, a kind and two arguments as 4-byte integers,
  // which would take 16.
  for (int i = 0; i < 1000; ++i) r.moves.push_back({r.steps + 90u * i, Move(5, {i % 8, 40 + i % 24})});
  r.steps += 90000;
  EXPECT_LE(engine::encodeRecord(r).size() - before, 5000u);
}

// Whatever is wrong with the bytes, nothing is read and the reason is in words.
TEST(RunRecord, ADamagedCutOrForeignRecordIsRefused) {
  const std::string good = engine::encodeRecord(sample());
  std::string reason;
  RunRecord out = sample();
  // Shows afterwards that no refused decode wrote to out.
  out.game = "untouched";
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_FALSE(engine::decodeRecord(good.substr(0, size), out, reason)) << size;
    EXPECT_FALSE(reason.empty());
  }
  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string bad = good;
    // One bit is flipped in each byte in turn, so damage must be noticed wherever it falls.
    bad[at] = static_cast<char>(bad[at] ^ 0x10);
    EXPECT_FALSE(engine::decodeRecord(bad, out, reason)) << at;
  }
  EXPECT_FALSE(engine::decodeRecord(good + "x", out, reason));
  EXPECT_EQ(out.game, "untouched");

  EXPECT_FALSE(engine::decodeRecord("{\"not\": \"a record\"}", out, reason));
  EXPECT_EQ(reason, "it is not a run record");
  EXPECT_FALSE(engine::decodeRecord(good.substr(0, good.size() / 2), out, reason));
  EXPECT_EQ(reason, "it is damaged or cut short");
}

}  // namespace
