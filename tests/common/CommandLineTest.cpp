// SPDX-License-Identifier: MIT
#include "common/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using CommandLine::Request;

TEST(CommandLine, AnswersHelpAndVersionAndLeavesEverythingElseInOrder) {
  const struct {
    QStringList arguments;
    Request request;
    QStringList left;
  } cases[] = {
      {{}, Request::Run, {}},
      {{"--version"}, Request::ShowVersion, {}},
      {{"--help"}, Request::ShowHelp, {}},
      {{"-h"}, Request::ShowHelp, {}},
      // The first request given wins; the other is not passed on either.
      {{"--help", "--version"}, Request::ShowHelp, {}},
      {{"--version", "-h"}, Request::ShowVersion, {}},
      // Qt's options, words and options the program does not know are the program's, in order.
      {{"-platform", "offscreen", "好", "--lookup"}, Request::Run, {"-platform", "offscreen", "好", "--lookup"}},
      {{"-platform", "offscreen", "--version"}, Request::ShowVersion, {"-platform", "offscreen"}},
      // Only the exact options: look-alikes and values are not taken for them.
      {{"-help", "--versions", "-v", "--help=x"}, Request::Run, {"-help", "--versions", "-v", "--help=x"}},
      // "--" ends the options: what follows is handed on as it stands, "--" included.
      {{"--", "--version"}, Request::Run, {"--", "--version"}},
      {{"word", "--", "-h", "--"}, Request::Run, {"word", "--", "-h", "--"}},
  };
  for (const auto& c : cases) {
    const CommandLine::Parsed parsed = CommandLine::parse(c.arguments);
    EXPECT_EQ(parsed.request, c.request) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(parsed.arguments, c.left) << c.arguments.join(' ').toStdString();
  }
}

TEST(CommandLine, TextsNameTheProgramItsVersionAndItsOptions) {
  const CommandLine::ProgramTexts program{"tavrel", "Tavrel", "1.2.3", "[OPTION]...", "A dictionary.",
                                          "      --lookup TEXT  look TEXT up\n"};
  EXPECT_TRUE(CommandLine::versionText(program).startsWith("Tavrel 1.2.3 (Tavrel Suite)\n"));
  EXPECT_TRUE(CommandLine::versionText(program).contains("MIT"));
  const QString help = CommandLine::helpText(program);
  EXPECT_TRUE(help.startsWith("Usage: tavrel [OPTION]...\nA dictionary.\n")) << help.toStdString();
  EXPECT_TRUE(help.contains("--help")) << help.toStdString();
  EXPECT_TRUE(help.contains("--version")) << help.toStdString();
  EXPECT_TRUE(help.contains("tavrel(1)")) << help.toStdString();
  EXPECT_TRUE(help.contains("\n\n      --lookup TEXT  look TEXT up\n  -h, --help")) << help.toStdString();
}

}  // namespace
