// SPDX-License-Identifier: MIT
// The speech process with stand-in programs: the text reaches the program on its standard input
// as it stands (never through a shell), a missing program says so, and a new utterance ends the
// one under way.
#include "platform/SpeechProcess.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SpeechProcessTest, HandsTheTextToTheProgramAsOneLineOfInput) {
  platform::SpeechProcess speech(QStringLiteral("cat"), {});
  ASSERT_TRUE(speech.available());
  QByteArray heard;
  speech.captureOutput({}, [&](const QByteArray& bytes) { heard += bytes; });
  // Quotes, $(...) and line breaks are text to say, nothing else.
  ASSERT_TRUE(speech.say(QStringLiteral("ni3 hao3 $(touch /tmp/x) 'a' \"b\" ;\nnext")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !speech.speaking(); }));
  QTest::qWait(0);
  EXPECT_EQ(heard, QByteArray("ni3 hao3 $(touch /tmp/x) 'a' \"b\" ; next\n"));

  // The next utterance is said by the process that was started to wait for it.
  heard.clear();
  ASSERT_TRUE(speech.say(QStringLiteral("yi2 ge4")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return heard.endsWith('\n'); }));
  EXPECT_EQ(heard, QByteArray("yi2 ge4\n"));
}

TEST(SpeechProcessTest, AMissingProgramStartsNothing) {
  platform::SpeechProcess speech(QStringLiteral("no-such-speech-program-here"), {});
  EXPECT_FALSE(speech.available());
  speech.prepare();
  EXPECT_FALSE(speech.say(QStringLiteral("ni3")));
  EXPECT_FALSE(speech.speaking());
}

TEST(SpeechProcessTest, ANewUtteranceEndsTheOneUnderWay) {
  // `sleep` reads no input and stands for a long utterance.
  platform::SpeechProcess speech(QStringLiteral("sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(speech.say(QStringLiteral("first")));
  EXPECT_TRUE(speech.speaking());
  ASSERT_TRUE(speech.say(QStringLiteral("second")));
  EXPECT_TRUE(speech.speaking());
  speech.stop();
  EXPECT_FALSE(speech.speaking());
}

}  // namespace
