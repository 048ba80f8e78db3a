// SPDX-License-Identifier: MIT
// The built-in inflater against zlib's own output: stored, fixed and dynamic blocks.
#include "imaging/Inflate.h"

#include <zlib.h>

#include <gtest/gtest.h>

#include <vector>

TEST(Inflate, DecodesWhatZlibWritesAtEveryLevelAndRejectsDamage) {
  std::vector<std::uint8_t> input(70000);
  std::uint32_t s = 1;
  for (std::size_t i = 0; i < input.size(); ++i) {
    s = s * 1664525u + 1013904223u;
    input[i] = std::uint8_t(i % 300 < 150 ? (s >> 24) & 7 : i & 0xFF);
  }
  for (int level : {0, 1, 9}) {  // 0 stored blocks, 1 fixed and dynamic, 9 dynamic
    uLongf size = compressBound(uLong(input.size()));
    std::vector<std::uint8_t> packed(size);
    ASSERT_EQ(compress2(packed.data(), &size, input.data(), uLong(input.size()), level), Z_OK);
    packed.resize(size);
    std::vector<std::uint8_t> out(input.size());
    ASSERT_TRUE(imaging::inflateZlib(packed, out)) << level;
    EXPECT_EQ(out, input);
    std::vector<std::uint8_t> shorter(100);  // output beyond the buffer is dropped
    EXPECT_TRUE(imaging::inflateZlib(packed, shorter));
    EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), input.begin()));
    packed.resize(packed.size() / 2);
    EXPECT_FALSE(imaging::inflateZlib(packed, out));
  }
}
