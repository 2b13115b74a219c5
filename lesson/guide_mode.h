#pragma once

// The shape of the dotted guide lines that follow the pointer over the drawing area.
enum class GuideMode { None, Cross, Vertical, Horizontal };

inline constexpr GuideMode kGuideModes[] = {GuideMode::None, GuideMode::Cross,
                                            GuideMode::Vertical, GuideMode::Horizontal};

// The mode a right click switches to: none, cross, vertical, horizontal and round again.
constexpr GuideMode next(GuideMode mode)
{
    switch (mode) {
    case GuideMode::None: return GuideMode::Cross;
    case GuideMode::Cross: return GuideMode::Vertical;
    case GuideMode::Vertical: return GuideMode::Horizontal;
    case GuideMode::Horizontal: return GuideMode::None;
    }
    return GuideMode::None;
}
