#!/usr/bin/python3
"""The combined wave's r and alpha, held against sympy.

combined_oracle (built with the tests) reads pairs p, q as the graph window's boxes read them
and prints r, alpha, cos alpha and sin alpha, each exact or a decimal. This script gives it the
textbook's pairs and a sample of pairs drawn from the forms a class types (whole numbers,
fractions, roots, sums of roots, decimals), each written as typed and known to sympy. Every
exact r must square to p^2 + q^2 and be positive; every exact alpha a multiple of 15 degrees in
(-180, 180] whose cosine and sine are p/r and q/r exactly; every exact cos alpha and sin alpha
p/r and q/r. Where the program gives a decimal it must be sympy's value, and it may give one
only where sympy finds no exact form either: r not a sum of square roots, alpha no multiple of
15 degrees. The textbook's pairs must come out exact.

Usage: combined_against_sympy.py COMBINED_ORACLE
"""

import random
import subprocess
import sys

import sympy
from sympy import Rational, pi, sqrt

SEED = 41
SAMPLED = 300

# (as typed, as sympy knows it, typed with a decimal point)
FORMS = [
    ("0", sympy.Integer(0), False), ("1", sympy.Integer(1), False),
    ("-1", sympy.Integer(-1), False), ("−2", sympy.Integer(-2), False),
    ("2", sympy.Integer(2), False), ("3", sympy.Integer(3), False),
    ("4", sympy.Integer(4), False), ("-4", sympy.Integer(-4), False),
    ("1/2", Rational(1, 2), False), ("-1/2", Rational(-1, 2), False),
    ("3/4", Rational(3, 4), False), ("√2", sqrt(2), False), ("-√2", -sqrt(2), False),
    ("√3", sqrt(3), False), ("-√3", -sqrt(3), False), ("2√3", 2 * sqrt(3), False),
    ("-2√3", -2 * sqrt(3), False), ("√3/2", sqrt(3) / 2, False),
    ("-√3/2", -sqrt(3) / 2, False), ("√2/2", sqrt(2) / 2, False), ("√6", sqrt(6), False),
    ("√6−√2", sqrt(6) - sqrt(2), False), ("√6+√2", sqrt(6) + sqrt(2), False),
    ("2ルート2", 2 * sqrt(2), False), ("0.5", Rational(1, 2), True),
    ("0.35", Rational(35, 100), True), ("-0.35", Rational(-35, 100), True),
    ("-1.7", Rational(-17, 10), True),
    ("5", sympy.Integer(5), False), ("-3", sympy.Integer(-3), False),
]
BY_TEXT = {text: (value, decimal) for text, value, decimal in FORMS}
TEXTBOOK = [("1", "1"), ("1", "√3"), ("√3", "1"), ("-1", "√3"), ("1", "-1"), ("3", "4"),
            ("2", "2√3")]
PRECISION = 50


def parse(field):
    kind, _, rest = field.partition(" ")
    if kind == "exact":
        if rest == "0":
            return kind, sympy.Integer(0)
        total = sympy.Integer(0)
        for term in rest.split(" + "):
            fraction, _, root = term.partition("*sqrt(")
            numerator, denominator = fraction.split("/")
            total += Rational(int(numerator), int(denominator)) * sqrt(int(root[:-1]))
        return kind, total
    return kind, sympy.Float(rest, 20)


def is_root_sum(expr):
    """Whether sympy writes the value as a sum of rational multiples of square roots."""
    expr = sympy.expand(sympy.sqrtdenest(expr))
    return all(not isinstance(p, sympy.Pow) or (p.exp == Rational(1, 2) and p.base.is_Integer)
               or p.exp.is_Integer for p in expr.atoms(sympy.Pow))


def close(a, b, tolerance=1e-9):
    return abs(sympy.N(a - b, PRECISION)) < tolerance


def judge(p, q, fields):
    if p == 0 and q == 0:
        return None if fields == ["refused"] else "both 0 not refused"
    if fields == ["refused"] or len(fields) != 4:
        return f"unexpected answer {fields}"
    r = sqrt(p**2 + q**2)
    alpha = sympy.atan2(q, p) * 180 / pi
    (r_kind, r_got), (c_kind, c_got), (s_kind, s_got) = map(parse, fields[:1] + fields[2:])
    a_kind, _, a_got = fields[1].partition(" ")
    a_got = int(a_got) if a_kind == "exact" else sympy.Float(a_got, 20)
    if r_kind == "exact":
        if sympy.expand(r_got**2 - p**2 - q**2) != 0 or not r_got > 0:
            return f"r = {r_got} is not sqrt({p**2 + q**2})"
    elif not close(r_got, r):
        return f"r = {r_got}, sympy {sympy.N(r)}"
    for kind, got, part in ((c_kind, c_got, p), (s_kind, s_got, q)):
        if kind == "exact":
            if r_kind != "exact" or sympy.expand(got * r_got - part) != 0:
                return f"{got} is not {part}/r"
        elif not close(got, part / r):
            return f"{got}, sympy {sympy.N(part / r)}"
    if a_kind == "exact":
        degrees = int(a_got)
        if degrees % 15 or not -180 < degrees <= 180:
            return f"alpha = {degrees} degrees"
        angle = pi * degrees / 180
        if r_kind == "exact":
            wrong = sympy.expand(sympy.cos(angle) * r_got - p) != 0 \
                or sympy.expand(sympy.sin(angle) * r_got - q) != 0
        else:
            wrong = not close(sympy.cos(angle) * r, p) or not close(sympy.sin(angle) * r, q)
        if wrong:
            return f"alpha = {degrees} degrees has not cos p/r and sin q/r"
    else:
        if not close(a_got, alpha):
            return f"alpha = {a_got}, sympy {sympy.N(alpha)}"
        if any(close(alpha, k * 15, 1e-20) for k in range(-11, 13)):
            return f"alpha = {sympy.N(alpha)} is a multiple of 15 degrees, given as a decimal"
    return None


def must_be_exact(p_text, q_text, fields):
    """A pair of exact forms whose r sympy writes as roots gets exact r, cos and sin."""
    if BY_TEXT[p_text][1] or BY_TEXT[q_text][1] or fields == ["refused"]:
        return None
    p, q = BY_TEXT[p_text][0], BY_TEXT[q_text][0]
    if is_root_sum(sqrt(p**2 + q**2)) and any(not f.startswith("exact") for f in
                                               (fields[0], fields[2], fields[3])):
        return "r is a sum of roots, given as a decimal"
    return None


def main():
    oracle = sys.argv[1]
    rng = random.Random(SEED)
    texts = [t for t, _, _ in FORMS]
    pairs = TEXTBOOK + [(rng.choice(texts), rng.choice(texts)) for _ in range(SAMPLED)]
    pairs += [("0", "0"), ("0", "√3"), ("0", "0.35"), ("-0.35", "0.35"), ("-0.35", "0")]
    run = subprocess.run([oracle], input="".join(f"{p}\t{q}\n" for p, q in pairs),
                         capture_output=True, text=True, check=True, timeout=60)
    lines = run.stdout.split("\n")[:-1]
    if len(lines) != len(pairs):
        print(f"{len(lines)} lines for {len(pairs)} pairs", file=sys.stderr)
        return 1
    failures = 0
    counts = {}
    for (p_text, q_text), line in zip(pairs, lines):
        fields = line.split("\t")
        problem = judge(BY_TEXT[p_text][0], BY_TEXT[q_text][0], fields) \
            or must_be_exact(p_text, q_text, fields)
        # (3, 4) is the textbook's pair whose alpha has no exact form.
        exact = fields if (p_text, q_text) != ("3", "4") else fields[:1] + fields[2:]
        if (p_text, q_text) in TEXTBOOK and not all(f.startswith("exact") for f in exact):
            problem = problem or f"textbook pair not exact: {fields}"
        kind = "refused" if fields == ["refused"] else "alpha " + fields[1].split(" ")[0]
        counts[kind] = counts.get(kind, 0) + 1
        if problem:
            failures += 1
            if failures <= 20:
                print(f"({p_text}, {q_text}): {problem}", file=sys.stderr)
    print(f"{len(pairs)} pairs: {counts}, {failures} failures")
    # The sample must reach both ways out, or the comparison proves little.
    if counts.get("alpha exact", 0) < 30 or counts.get("alpha decimal", 0) < 30:
        print("too few pairs of some kind", file=sys.stderr)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
