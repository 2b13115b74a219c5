#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

// The waits every journey shares, X11 and Wayland alike: a check asked again until it passes,
// and a screenshot read once it has stopped changing.

// A check of a screenshot: its problems, none when it passes.
using Check = std::function<QStringList(const QImage &)>;

// How often a wait looks again.
inline constexpr int kPollMs = 40;

// Asks the check again and again until it finds nothing wrong or the time is up: empty when
// it passed, else its last problems.
QString waitUntilPasses(const std::function<QStringList()> &check, int milliseconds);

// Grabs until two screenshots a moment apart are the same (or a few seconds have gone), then
// checks the last: for checks that something did not appear. Empty when it passed, else the
// problems.
QString checkOnceSettled(const std::function<QImage()> &grab, const Check &check);
