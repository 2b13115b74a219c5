#pragma once

// The trigonometric function whose construction is drawn and whose graph is shown.
enum class Function { Sine, Cosine, Tangent };

inline constexpr Function kFunctions[] = {Function::Sine, Function::Cosine, Function::Tangent};
