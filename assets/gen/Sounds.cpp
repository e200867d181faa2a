// Every sound of the pack: spoken clips (espeak-ng's Mandarin voice, or its English voice for the
// English words), effects and looping music made with sox, all resampled to 44.1 kHz and encoded as
// MP3 with lame.
#include <filesystem>
#include <sstream>

#include "Modules.h"
#include "Pinyin.h"
#include "Process.h"

namespace assetgen {

namespace {

// espeak-ng's "cmn" voice reads Latin text as English, which garbles the tone digits it produces
// for characters; its pinyin variant reads characters and numbered pinyin alike.
constexpr const char* kMandarin = "cmn-latn-pinyin";

// One sound to be spoken. The name is the output path inside the pack and also the base of the
// scratch file names. The voice is a bare pointer that gets copied along with the clip, so it must
// point at text that lives as long as the program, as the constant and the literal used here do.
struct Clip {
  std::string name;
  std::string text;
  const char* voice = kMandarin;
};

// Replaces each slash by an underscore so that a name with folders needs no folders in the scratch
// directory: "a/b.mp3" with suffix ".wav" becomes "a_b.mp3.wav". Two names that differ only in
// slash against underscore would share one scratch file.
std::string scratchFile(const Pack& pack, const std::string& name, const std::string& suffix) {
  std::string flat = name;
  for (char& c : flat) {
    c = c == '/' ? '_' : c;
  }
  return pack.scratch + "/" + flat + suffix;
}

// Last step of speech, effects and tunes alike. It takes over the wav: sox writes a mono 16-bit
// 44.1 kHz copy, lame turns that into a 64 kbit/s MP3 at the pack path, and then both wavs are
// deleted, so a caller must not use its wav afterwards.
void encode(const Pack& pack, const std::string& wav, const std::string& name,
            const std::vector<std::string>& effects) {
  std::string ready = scratchFile(pack, name, ".44k.wav");
  // The order of arguments matters to sox: input, output format, output file, then the effects,
  // which is why they are appended at the end. With -R the random numbers sox uses, as for dither
  // and noise, repeat from run to run.
  std::vector<std::string> sox = {"sox", "-R", "-V1", wav, "-r", "44100", "-c", "1", "-b", "16", ready};
  sox.insert(sox.end(), effects.begin(), effects.end());
  runProgram(sox);
  runProgram({"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "64", ready, pack.path(name)});
  std::filesystem::remove(ready);
  std::filesystem::remove(wav);
}

void speak(const Pack& pack, const Clip& clip) {
  std::string wav = scratchFile(pack, clip.name, ".wav");
  // The "--" ends the options, so a text that begins with a dash is still spoken.
  runProgram({"espeak-ng", "-v", clip.voice, "-s", "140", "-p", "60", "-w", wav, "--", clip.text});
  // Adds 0.05 s of silence before the speech and 0.15 s after it.
  encode(pack, wav, clip.name, {"pad", "0.05", "0.15"});
}

// A tune: one sox-made wav per note (melody plus a soft bass two octaves down), joined.
void tune(const Pack& pack, const std::string& name, const std::string& notes, double beat, const std::string& timbre) {
  std::istringstream in(notes);
  std::string note;
  std::vector<std::string> parts;
  // The index goes into the part's file name, because the same note can occur several times in a
  // tune and each occurrence needs its own file.
  for (int i = 0; in >> note; ++i) {
    std::string part = scratchFile(pack, name, "." + std::to_string(i) + ".wav");
    std::string seconds = std::to_string(beat);
    // "R" is a rest: the null input cut to one beat gives silence of the same length and format as
    // a note, so the parts can be joined.
    if (note == "R") {
      runProgram({"sox", "-R", "-V1", "-n", "-r", "22050", "-c", "1", part, "trim", "0", seconds});
    } else {
      std::string bass = note;
      // The last character is the octave digit, so lowering it by two turns "C5" into "C3". Notes
      // must therefore end in a single octave digit of 2 or more.
      bass.back() = static_cast<char>(bass.back() - 2);
      // The two tones come out as two channels, which "remix -" mixes down to one. The fade keeps
      // the joins free of clicks: it rises over 0.01 s and falls over the last 40% of the beat,
      // which is 0.128 s for a beat of 0.32.
      runProgram({"sox",  "-R",    "-V1",   "-n",    "-r",   "22050", "-c",
                  "1",    part,    "synth", seconds, timbre, note,    timbre,
                  bass,   "remix", "-",     "fade",  "0.01", seconds, std::to_string(beat * 0.4),
                  "gain", "-6"});
    }
    parts.push_back(part);
  }
  std::string joined = scratchFile(pack, name, ".wav");
  // Given several input files, sox plays them one after another into the output, so the order of
  // parts is the order of the notes.
  std::vector<std::string> join = {"sox", "-R", "-V1"};
  join.insert(join.end(), parts.begin(), parts.end());
  join.push_back(joined);
  runProgram(join);
  for (const std::string& part : parts) {
    std::filesystem::remove(part);
  }
  // Normalises the peak to 4 dB below full scale. encode also deletes the joined wav, so no
  // scratch file is left over.
  encode(pack, joined, name, {"gain", "-n", "-4"});
}

// Generates a sound from sox's null input. The synth list is a chain of sox effects and so has to
// follow the output file on the command line. The result is normalised to a peak 3 dB below full
// scale.
void effect(const Pack& pack, const std::string& name, const std::vector<std::string>& synth) {
  std::string wav = scratchFile(pack, name, ".wav");
  std::vector<std::string> sox = {"sox", "-R", "-V1", "-n", "-r", "22050", "-c", "1", wav};
  sox.insert(sox.end(), synth.begin(), synth.end());
  runProgram(sox);
  encode(pack, wav, name, {"gain", "-n", "-3"});
}

std::string n(int i) {
  return std::to_string(i);
}

// Turns the text tables into the full list of clips without running any program. Pinyin goes
// through numberedPinyin first, while words, calls and voice lines are passed as they stand.
std::vector<Clip> spokenClips(const Sources& s) {
  std::vector<Clip> clips;
  for (const Character& c : s.characters) {
    clips.push_back({"game301_" + n(c.n) + ".mp3", numberedPinyin(c.pinyin)});
  }
  for (const PinyinItem& item : s.pinyin) {
    std::string base = "game404_" + item.group + n(item.n);
    std::string say1 = item.say + "1";
    // Finals get one clip for each of the four tones, the others just the first tone. Item 2 of
    // "ym" gives game404_ym2_1.mp3 to game404_ym2_4.mp3, item 2 of "sm" only game404_sm2_1.mp3.
    if (item.group == "ym") {
      for (int t = 1; t <= 4; ++t) {
        clips.push_back({base + "_" + n(t) + ".mp3", item.say + n(t)});
      }
    } else {
      clips.push_back({base + "_1.mp3", say1});
    }
    // The "zt" group has no example word and no rhyme clip, in step with addPinyinItems, which
    // draws no such cards for it.
    if (item.group != "zt") {
      clips.push_back({base + "_ci.mp3", numberedPinyin(item.wordPinyin)});
      clips.push_back({base + "_desc.mp3", item.rhyme + "，" + say1 + " " + say1 + " " + say1});
    }
  }
  for (const WordCard& card : s.wordCards) {
    clips.push_back({"game622_objcall_" + n(card.n) + ".mp3", card.call});
    clips.push_back({"game622_objcn_" + n(card.n) + ".mp3", numberedPinyin(card.pinyin)});
    clips.push_back({"game622_objen_" + n(card.n) + ".mp3", card.english, "en-us"});
  }
  for (const Poem& p : s.poems) {
    std::string base = "game51_shi_" + n(p.n) + "_";
    clips.push_back({base + "title.mp3", numberedPinyin(p.titlePinyin)});
    clips.push_back({base + "author.mp3", numberedPinyin(p.authorPinyin)});
    // Relies on loadSources having stored exactly four lines per poem.
    for (int i = 0; i < 4; ++i) {
      clips.push_back({base + "content" + n(i + 1) + ".mp3", numberedPinyin(p.linePinyin[i])});
    }
  }
  for (const FlashCard& card : s.flashCards) {
    // Cards 1, 2 and 3 of a page become clips 1, 3 and 5, so the names use odd numbers only.
    clips.push_back({"game659_" + n(card.page) + "_" + n(2 * card.n - 1) + ".mp3", card.word});
  }
  for (const PickObject& object : s.objects) {
    clips.push_back({"game661_obj" + n(object.n) + ".mp3", object.name});
  }
  for (const Voice& voice : s.voices) {
    // The text is resolved here and not inside the job, so an unknown "@key" throws while the jobs
    // are still being added.
    clips.push_back({voice.clip, s.voiceText(voice)});
  }
  return clips;
}

using Synth = std::vector<std::string>;

// Each entry is an output name and the sox effects that make it. "500-1500" sweeps the pitch
// between two frequencies in Hz. The three numbers of fade are fade-in, end and fade-out, and the
// end repeats the length given to synth, so change the two together: ef_btn lasts 0.07 s and fades
// over its last 0.05 s.
std::vector<std::pair<std::string, Synth>> effects() {
  return {
      {"ef_btn.mp3", {"synth", "0.07", "sine", "1400", "fade", "0", "0.07", "0.05"}},
      {"ef_clock.mp3", {"synth", "0.05", "square", "2200", "fade", "0", "0.05", "0.04", "gain", "-12"}},
      {"ef_gamebtn.mp3", {"synth", "0.14", "sine", "500-1500", "fade", "0", "0.14", "0.1"}},
      {"game582_boon.mp3", {"synth", "0.16", "sine", "700-1800", "fade", "0", "0.16", "0.12"}},
      {"ef_wrong.mp3", {"synth", "0.4", "sawtooth", "200-150", "fade", "0", "0.4", "0.15", "gain", "-6"}},
      {"ef_wrong2.mp3", {"synth", "0.2", "sawtooth", "150", "fade", "0", "0.2", "0.1", "gain", "-6"}},
      {"ef_error.mp3", {"synth", "0.3", "square", "180-120", "fade", "0", "0.3", "0.1", "gain", "-9"}},
      {"game582_bad.mp3", {"synth", "0.3", "square", "220-140", "fade", "0", "0.3", "0.1", "gain", "-9"}},
      {"ef_right.mp3", {"synth", "0.5", "pluck", "E5", "fade", "0", "0.5", "0.35"}},
      {"game405_right.mp3", {"synth", "0.25", "pluck", "A5", "fade", "0", "0.25", "0.2"}},
      {"game582_start.mp3", {"synth", "0.5", "sine", "400-1200", "fade", "0", "0.5", "0.2"}},
      {"game660_fire.mp3", {"synth", "0.35", "pinknoise", "fade", "0", "0.35", "0.3", "highpass", "800", "gain", "-3"}},
  };
}

// Name, notes and seconds per note. Four notes at 0.12 make ef_success last 0.48 s.
std::vector<std::tuple<std::string, std::string, double>> jingles() {
  return {{"ef_success.mp3", "C5 E5 G5 C6", 0.12},
          {"game405_finish.mp3", "G4 C5 E5 G5 C6 C6", 0.14},
          {"game306_msg.mp3", "A5 E5 A5", 0.12},
          {"game660_add_point.mp3", "B5 E6", 0.08}};
}

std::vector<std::pair<std::string, std::string>> music() {
  return {
      {"bgmusic_menu.mp3", "C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 C5 D5 B4 C5 C5"},
      {"bgmusic_gate.mp3", "G4 C5 E5 C5 A4 D5 F5 D5 B4 D5 G5 F5 E5 D5 C5 G4"},
      {"bgmusic_game582_gate.mp3", "E5 E5 G5 E5 D5 D5 F5 D5 C5 E5 G5 C6 B5 G5 A5 G5"},
      {"bgmusic_game405_gate.mp3", "C5 D5 E5 G5 A5 G5 E5 D5 C5 D5 E5 C5 D5 C5 A4 C5"},
      {"bgmusic_game405.mp3", "A4 C5 E5 A5 G5 E5 C5 E5 F5 A5 C6 A5 G5 E5 D5 E5"},
      {"game660_bgmusic_gate.mp3", "D5 F5 A5 F5 D5 A4 D5 F5 E5 G5 B5 G5 E5 C5 E5 G5"},
      {"game660_bgmusic_game.mp3", "C5 C5 G5 G5 A5 A5 G5 R F5 F5 E5 E5 D5 D5 C5 R"},
      {"game661_gate_bgmusic.mp3", "E5 D5 C5 D5 E5 E5 E5 R D5 D5 D5 R E5 G5 G5 R"},
  };
}

}  // namespace

// Adds one job per sound, named after its output file. The jobs refer to the pack by reference, so
// it must outlive them, but they hold their own copies of clips and notes because the lists are
// temporaries that end with each loop.
void addSoundJobs(Jobs& jobs) {
  const Pack& pack = jobs.pack();
  for (Clip& clip : spokenClips(*pack.sources)) {
    jobs.add(clip.name, [&pack, clip] { speak(pack, clip); });
  }
  for (auto& [name, synth] : effects()) {
    jobs.add(name, [&pack, name = name, synth = synth] { effect(pack, name, synth); });
  }
  for (auto& [name, notes, beat] : jingles()) {
    jobs.add(name, [&pack, name = name, notes = notes, beat = beat] { tune(pack, name, notes, beat, "pluck"); });
  }
  for (auto& [name, notes] : music()) {
    jobs.add(name, [&pack, name = name, notes = notes] { tune(pack, name, notes, 0.32, "triangle"); });
  }
}

}  // namespace assetgen
