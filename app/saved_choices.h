#pragma once

#include "practice/angle_set.h"

#include <QString>

#include <cstdio>
#include <optional>

class Lesson;

// The user's choices that outlast the program: whether the figure carries its labels, whether
// its lines are bold (「太線」), the angles practice was last set to ask, and the folder
// 「プリント作成」 last saved in.
// Kept in SettingsFiles::choicesFile(), read with the settings files' care (a FIFO, a folder
// or a huge file in its place is skipped with one line on the error stream, and the choice
// stays as the program starts), and written whole or not at all.
namespace SavedChoices {

// Sets the lesson's choices as they were saved; leaves them as they are where nothing was.
void restore(Lesson &lesson, std::FILE *errors = stderr);
// The angles practice was last set to ask; nothing where none was saved or the file cannot be
// read (which restore() tells).
std::optional<AngleSet> angleSet();
// The folder a worksheet was last saved in; empty where none was saved or the file cannot be
// read.
QString worksheetFolder();
// Replaces the file whole, or tells on the error stream why it cannot and returns false. The
// angles and the folder are written only when the user chose them.
bool save(const Lesson &lesson, std::FILE *errors = stderr,
          std::optional<AngleSet> angles = std::nullopt,
          const QString &worksheetFolder = QString());

} // namespace SavedChoices
