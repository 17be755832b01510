/*
 * Measures how much of a spoken line a recogniser gets right: Hear turns a recording into text,
 * and Compare sets that text against the written one, after BareWords has cut both into words in
 * the same way.
 */
#include "tools/record/Listener.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

#include <fmt/format.h>

#include "tools/record/Recording.h"
#include "tools/record/Speaker.h"
#include "tools/record/Workbench.h"

namespace record {

std::vector<std::string> BareWords(const std::string& text) {
  std::string bare = PlainPunctuation(text);
  // The curly apostrophe is a straight one by now, so "don't" stays one word, while a hyphen
  // becomes a space and parts "well-known" in two.
  std::ranges::transform(bare, bare.begin(), [](unsigned char letter) {
    return std::isalnum(letter) != 0 || letter == '\'' ? std::tolower(letter) : ' ';
  });
  return SplitWords(bare);
}

std::string Hear(const std::filesystem::path& file) {
  // The recogniser finds speech by the silence around it.
  Audio padded;
  padded.Add(ReadRecording(file), 0.3);
  padded.Resize(padded.Seconds() + 0.3);

  const Workbench bench;
  bench.Save(padded, "line.wav", 16000);
  const std::string heard = bench.Run({"pocketsphinx_continuous", "-infile", "line.wav", "-logfn", "log"});
  return fmt::format("{}", fmt::join(SplitWords(heard), " "));
}

Understanding Compare(const std::string& written, const std::string& heard) {
  const std::vector<std::string> expected = BareWords(written);
  // The edit distance in words, a row at a time.
  std::vector<int> row(expected.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const std::string& word : BareWords(heard)) {
    const std::vector<int> above = row;
    ++row[0];
    for (size_t i = 0; i < expected.size(); ++i) {
      // above[i] stands for a mistaken word, above[i + 1] for an added one and row[i] for a missed
      // one. One extra word heard among four leaves a distance of 1, hence 3 right.
      row[i + 1] = word == expected[i] ? above[i] : 1 + std::min({above[i], above[i + 1], row[i]});
    }
  }
  const int words = static_cast<int>(expected.size());
  return {.words = words, .right = std::max(0, words - row.back())};
}

}  // namespace record
