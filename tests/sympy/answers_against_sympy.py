#!/usr/bin/python3
"""The reader of answers and the check, held against sympy.

answer_oracle (built with the tests) reads answers on standard input and prints what it made of
each: refused, undefined, a decimal's value or the exact value as its terms, and the questions
of the multiples of 15 degrees whose right answer it is. This script writes the answers: a
table of the forms that matter, then a few thousand generated from a fixed seed, each built as
a tree that is both written as a student types it (root signs or 「ルート」, the keyboard's minus
signs, full-width digits, 「分の」, superscript powers, blanks) and evaluated by sympy. Every
exact value the reader gives must be sympy's value; every refusal must be of a text that has
no value (a division by zero, 0⁰, the root of a negative number) or whose value sympy itself
cannot write as a sum of square roots of whole numbers; and the questions it is right for must
be exactly those whose value sympy finds equal to it.

Usage: answers_against_sympy.py ANSWER_ORACLE
"""

import functools
import random
import subprocess
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction

import sympy
from sympy import Add, Integer, Mul, Pow, Rational, S, pi, sqrt

SEED = 33
GENERATED = 2500
MAX_LENGTH = 100
FUNCTIONS = {"s": sympy.sin, "c": sympy.cos, "t": sympy.tan}


class NoValue(Exception):
    """The text has no value: a division by zero, 0 to a power not positive, √ of a negative."""


class TooSlow(Exception):
    """A division by more than two roots, which sympy's radsimp takes long over: not generated."""


def divisor(expr):
    if len([t for t in Add.make_args(expr) if not t.is_Rational]) > 2:
        raise TooSlow
    return expr


class Reach:
    """Whether every step of a value stayed a sum of square roots of whole numbers that fits."""

    def __init__(self):
        self.held = True

    def note(self, value):
        self.held = self.held and not out_of_reach(value)
        return value


def nested(expr):
    return any(p.exp.is_Rational and p.exp.q == 2 and not p.base.is_Rational
               for p in expr.atoms(Pow))


@functools.lru_cache(maxsize=None)
def canonical(expr):
    """The value as a sum of rational multiples of square roots, where sympy can write it so."""
    if nested(expr):
        expr = sympy.sqrtdenest(expr)
    expr = sympy.expand(expr)
    if all(sympy.denom(term).is_Rational for term in Add.make_args(expr)):
        return expr
    return sympy.expand(sympy.radsimp(expr))


def terms_of(expr):
    """{radicand: Fraction} of a canonical value; None when it is not such a sum."""
    result = {}
    for term in Add.make_args(expr):
        if term == 0:
            continue
        coefficient, rest = term.as_coeff_Mul()
        if rest == 1:
            radicand = 1
        elif isinstance(rest, Pow) and rest.exp == S.Half and rest.base.is_Integer:
            radicand = int(rest.base)
        else:
            return None
        if not coefficient.is_Rational:
            return None
        fraction = Fraction(int(coefficient.p), int(coefficient.q))
        result[radicand] = result.get(radicand, Fraction(0)) + fraction
    return {r: c for r, c in result.items() if c != 0}


# ---- answers as trees: ("num", 3) ("dec", "0.5") ("root", x) ("neg", x) ("add", a, b)
# ("sub", a, b) ("mul", a, b) ("div", a, b) ("jux", a, b) ("over", denominator, numerator)
# ("pow", x, exponent)

PRECEDENCE = {"num": 4, "dec": 4, "root": 4, "pow": 4, "jux": 3, "mul": 2, "div": 2,
              "over": 1.5, "add": 1, "sub": 1, "neg": 1}


def value(node, reach):
    kind = node[0]
    if kind == "num":
        return Integer(node[1])
    if kind == "dec":
        return Rational(node[1])
    if kind == "root":
        inner = value(node[1], reach)
        if inner.is_negative or (inner.is_negative is None and inner.evalf(50) < 0):
            raise NoValue
        return reach.note(canonical(sqrt(inner)))
    if kind == "neg":
        return -value(node[1], reach)
    if kind == "pow":
        base = value(node[1], reach)
        if base == 0 and node[2] <= 0:
            raise NoValue
        if node[2] < 0:
            divisor(base)
        return reach.note(canonical(base ** node[2]))
    a, b = value(node[1], reach), value(node[2], reach)
    if kind == "add":
        return reach.note(canonical(a + b))
    if kind == "sub":
        return reach.note(canonical(a - b))
    if kind in ("mul", "jux"):
        return reach.note(canonical(a * b))
    if kind == "div":
        numerator, denominator = a, b
    else:
        numerator, denominator = b, a
    if denominator == 0:
        raise NoValue
    divisor(denominator)
    return reach.note(canonical(numerator / denominator))


def has_decimal(node):
    return node[0] == "dec" or any(isinstance(c, tuple) and has_decimal(c) for c in node[1:])


class Writer:
    """Writes a tree as a student types it, in one of the spellings the reader takes."""

    ROOTS = ["√", "√", "√", "ルート", "るーと", "ﾙｰﾄ", "sqrt", "root"]
    MINUSES = ["-", "−", "ー", "－", "‐"]
    PLUSES = ["+", "＋"]
    TIMES = ["×", "*", "・", "＊"]
    DIVIDES = ["/", "/", "÷", "／"]
    BRACKETS = [("(", ")"), ("(", ")"), ("（", "）"), ("[", "]")]
    SUPERSCRIPTS = "⁰¹²³⁴⁵⁶⁷⁸⁹"
    FULL_WIDTH = str.maketrans("0123456789.", "０１２３４５６７８９．")

    def __init__(self, rng):
        self.rng = rng

    def pick(self, choices):
        return self.rng.choice(choices)

    def blank(self):
        return self.pick(["", "", "", "", " ", "\u3000"])

    def operator(self, choices):
        return self.blank() + self.pick(choices) + self.blank()

    def number(self, text):
        return text.translate(self.FULL_WIDTH) if self.rng.random() < 0.2 else text

    def bracketed(self, node):
        opening, closing = self.pick(self.BRACKETS)
        return opening + self.write(node, True) + closing

    def operand(self, node, bare):
        return self.write(node) if bare and self.rng.random() < 0.85 else self.bracketed(node)

    def superscript(self, exponent):
        digits = "".join(self.SUPERSCRIPTS[int(d)] for d in str(abs(exponent)))
        return ("⁻" if exponent < 0 else "") + digits

    def write(self, node, leftmost=False):
        kind = node[0]
        if kind == "num":
            return self.number(str(node[1]))
        if kind == "dec":
            return self.number(node[1])
        if kind == "root":
            return self.pick(self.ROOTS) + self.operand(node[1], PRECEDENCE[node[1][0]] == 4)
        if kind == "pow":
            return self.operand(node[1], node[1][0] in ("num", "dec")) + self.superscript(node[2])
        if kind == "neg":
            text = self.pick(self.MINUSES) + self.operand(node[1], PRECEDENCE[node[1][0]] > 1)
            return text if leftmost else self.pick(self.BRACKETS)[0] + text + ")"
        a, b = node[1], node[2]
        if kind in ("add", "sub"):
            sign = self.PLUSES if kind == "add" else self.MINUSES
            left = self.write(a, leftmost) if self.rng.random() < 0.9 else self.bracketed(a)
            return left + self.operator(sign) + self.operand(b, PRECEDENCE[b[0]] > 1)
        if kind in ("mul", "div"):
            sign = self.TIMES if kind == "mul" else self.DIVIDES
            return (self.operand(a, PRECEDENCE[a[0]] >= 2) + self.operator(sign)
                    + self.operand(b, PRECEDENCE[b[0]] > 2))
        if kind == "jux":
            bare = b[0] == "root" or (b[0] == "pow" and b[1][0] not in ("num", "dec"))
            return (self.operand(a, PRECEDENCE[a[0]] >= 3)
                    + (self.write(b) if bare else self.bracketed(b)))
        if kind == "over":
            return (self.operand(a, PRECEDENCE[a[0]] >= 2) + self.blank() + "分の" + self.blank()
                    + self.operand(b, PRECEDENCE[b[0]] >= 2))
        raise ValueError(kind)

    def answer(self, node):
        text = self.write(node, True)
        signed = text[0] in "".join(self.MINUSES)
        return ("+" + text) if not signed and self.rng.random() < 0.05 else text


def tree_of(expr, rng):
    """A tree of a sympy value, in one of the ways a textbook might write it."""
    if expr.could_extract_minus_sign() and expr != 0:
        return ("neg", tree_of(-expr, rng))
    if expr.is_Integer:
        return ("num", int(expr))
    if expr.is_Rational:
        p, q = int(expr.p), int(expr.q)
        if p == 1 and rng.random() < 0.3:
            return ("pow", ("num", q), -1)
        if rng.random() < 0.3:
            return ("over", ("num", q), ("num", p))
        return ("div", ("num", p), ("num", q))
    if isinstance(expr, Pow) and expr.exp == S.Half:
        return ("root", tree_of(expr.base, rng))
    if isinstance(expr, Pow) and expr.exp.is_Integer:
        return ("pow", tree_of(expr.base, rng), int(expr.exp))
    if isinstance(expr, Mul):
        coefficient, rest = expr.as_coeff_Mul()
        root_of = isinstance(rest, Pow) and rest.exp == S.Half
        if coefficient.is_Rational and coefficient != 1 and root_of:
            p, q = int(coefficient.p), int(coefficient.q)
            root = ("root", tree_of(rest.base, rng))
            top = root if p == 1 else ("jux", ("num", p), root)
            return top if q == 1 else ("div", top, ("num", q))
        factors = list(expr.args)
        node = tree_of(factors[0], rng)
        for factor in factors[1:]:
            node = ("mul", node, tree_of(factor, rng))
        return node
    if isinstance(expr, Add):
        addends = list(expr.args)
        rng.shuffle(addends)
        node = tree_of(addends[0], rng)
        for addend in addends[1:]:
            if addend.could_extract_minus_sign():
                node = ("sub", node, tree_of(-addend, rng))
            else:
                node = ("add", node, tree_of(addend, rng))
        return node
    raise ValueError(expr)


# Roots that come out of a root: a² − b²c is a square.
DENESTING = [(2, 1, 3), (2, -1, 3), (3, 2, 2), (3, -2, 2), (5, 2, 6), (4, 2, 3), (7, 4, 3),
             (8, 2, 15), (6, 2, 5), (1, 1, 1)]


def random_tree(rng, depth, decimals):
    if depth == 0 or rng.random() < 0.25:
        roll = rng.random()
        if decimals and roll < 0.3:
            return ("dec", rng.choice(["0.5", "0.25", ".5", "1.5", "0.8660", "0.7071", "2.0"]))
        if roll < 0.45:
            return ("num", rng.choice([0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 8, 9, 12]))
        if roll < 0.55:
            return ("num", rng.randint(10, 100000))
        if roll < 0.9:
            return ("root", ("num", rng.choice([0, 1, 2, 2, 3, 3, 5, 6, 6, 8, 12, 18, 27, 50])))
        a, b, c = rng.choice(DENESTING)
        inner = ("root", ("num", c))
        inner = inner if abs(b) == 1 else ("jux", ("num", abs(b)), inner)
        return ("root", ("add" if b > 0 else "sub", ("num", a), inner))
    kind = rng.choice(["add", "sub", "mul", "div", "jux", "over", "neg", "pow", "root",
                       "add", "div", "jux"])
    child = lambda: random_tree(rng, depth - 1, decimals)  # noqa: E731
    if kind == "neg":
        return ("neg", child())
    if kind == "root":
        return ("root", child())
    if kind == "pow":
        return ("pow", child(), rng.choice([-3, -2, -1, -1, 0, 1, 2, 2, 3]))
    if kind == "jux":
        right = child()
        if rng.random() < 0.6:
            right = ("root", ("num", rng.choice([2, 3, 5, 6])))
        return ("jux", child(), right)
    return (kind, child(), child())


ANGLES = range(0, 360, 15)


def exact_values():
    """{"s30": terms} for every question with a value."""
    values = {}
    for angle in ANGLES:
        for letter, function in FUNCTIONS.items():
            if letter == "t" and angle % 180 == 90:
                continue
            values[f"{letter}{angle}"] = canonical(function(pi * angle / 180))
    return values


VALUES = exact_values()
VALUE_TERMS = {question: terms_of(v) for question, v in VALUES.items()}
UNDEFINED_RIGHT = {"t90", "t270"}


def decimal_of(v):
    return Decimal(str(sympy.N(v, 30)))


# Each value to 30 places, and rounded to four as the readout shows it.
VALUE_DECIMALS = {q: decimal_of(v) for q, v in VALUES.items()}
VALUE_ROUNDED = {q: d.quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP)
                 for q, d in VALUE_DECIMALS.items()}


def right_for_decimal(x):
    """Where a decimal answer of exact value x is right in the exact sets."""
    answer = decimal_of(x)
    return {q for q in VALUES
            if abs(answer - VALUE_ROUNDED[q]) < Decimal("1e-9")
            or abs(answer - VALUE_DECIMALS[q]) <= Decimal("0.000050001")}


# The table: the forms a student writes, the faults among them. Expected value as sympy
# text, "refused" or "undefined"; then, where it says something, the questions it is right for.
TABLE = [
    ("2⁻¹", "1/2", {"s30", "s150", "c60", "c300"}),
    ("2⁻¹√3", "sqrt(3)/2", {"s60", "s120", "c30", "c330"}),
    ("√3⁻¹", "1/sqrt(3)", {"t30", "t210"}),
    ("(√3)⁻¹", "1/sqrt(3)", None),
    ("2⁻²", "1/4", None),
    ("(√2)²", "2", None),
    ("√3²", "3", None),
    ("2√3²", "6", None),
    ("(2+√3)⁻¹", "2-sqrt(3)", {"t15", "t195"}),
    ("1/2√3", "1/(2*sqrt(3))", set()),
    ("1/2 √3", "1/(2*sqrt(3))", None),
    ("1÷2√3", "1/(2*sqrt(3))", None),
    ("2√3分の1", "1/(2*sqrt(3))", None),
    ("2√3/3", "2*sqrt(3)/3", None),
    ("716035/826806", "716035/826806", set()),
    ("√3/2", "sqrt(3)/2", None),
    ("ルート3/2", "sqrt(3)/2", None),
    ("2分のルート3", "sqrt(3)/2", None),
    ("1/√2", "sqrt(2)/2", {"s45", "s135", "c45", "c315"}),
    ("ー1/2", "-1/2", None),
    ("(√6-√2)/4", "(sqrt(6)-sqrt(2))/4", {"s15", "s165", "c75", "c285"}),
    ("√(2+√3)/2", "cos(pi/12)", {"s75", "s105", "c15", "c345"}),
    ("√(2-√3)/2", "sin(pi/12)", None),
    ("1/(√6+√2)", "(sqrt(6)-sqrt(2))/4", None),
    ("√((2-√3)/(2+√3))", "2-sqrt(3)", None),
    ("(1+√3)/(√3-1)", "2+sqrt(3)", {"t75", "t255"}),
    ("√3/√(2+√3)", "sqrt(3)/sqrt(2+sqrt(3))", None),
    ("(√2+√3+√5)/(√2+√3-√5)", "(sqrt(2)+sqrt(3)+sqrt(5))/(sqrt(2)+sqrt(3)-sqrt(5))", None),
    ("0", "0", {"s0", "s180", "c90", "c270", "t0", "t180"}),
    ("-0", "0", None),
    ("√(1+√2)", "refused", None),
    ("√(√2)", "refused", None),
    ("1/0", "refused", None),
    ("1/(√2-√2)", "refused", None),
    ("0⁰", "refused", None),
    ("0⁻¹", "refused", None),
    ("√(-3)", "refused", None),
    ("√(1-√3)", "refused", None),
    ("2¹⁰⁰", "refused", None),
    ("⁻¹", "refused", None),
    ("2⁻", "refused", None),
    ("99999999999999999999", "refused", None),
    ("なし", "undefined", UNDEFINED_RIGHT),
    ("×", "undefined", None),
    ("0.5", "0.5", {"s30", "s150", "c60", "c300"}),
    ("0.8660", "0.8660", None),
    ("2.0⁻¹", "0.5", None),
]


def parse_terms(text):
    if text == "0":
        return {}
    result = {}
    for part in text.split(" + "):
        coefficient, radicand = part.split("*sqrt(")
        radicand = int(radicand.rstrip(")"))
        if radicand in result:
            raise AssertionError(f"radicand {radicand} twice")
        numerator, denominator = (int(n) for n in coefficient.split("/"))
        fraction = Fraction(numerator, denominator)
        if fraction == 0 or fraction.denominator != denominator or denominator <= 0:
            raise AssertionError(f"coefficient {coefficient} not in lowest terms")
        if any(e > 1 for e in sympy.factorint(radicand).values()) or radicand < 1:
            raise AssertionError(f"radicand {radicand} not square-free")
        result[radicand] = fraction
    return result


def expression_of(terms):
    return sum((Rational(c.numerator, c.denominator) * sqrt(r) for r, c in terms.items()), S.Zero)


def out_of_reach(expected):
    """sympy itself leaves a root inside a root, or the numbers are past 64 bits."""
    terms = terms_of(expected)
    if terms is None:
        return True
    if len(terms) > 32:
        return True
    return any(abs(c.numerator) >= 2**62 or c.denominator >= 2**62 or r >= 2**62
               for r, c in terms.items())


class Case:
    def __init__(self, text, kind, expected=None, right=None, decimal=False, held=True):
        self.text, self.kind, self.expected, self.right, self.decimal = (
            text, kind, expected, right, decimal)
        self.held = held


def judge(case, line):
    """What is wrong with the reader's line for a case, or None."""
    fields = line.split("\t")
    got = fields[0]
    right = set(fields[2].split()) - {"-"} if len(fields) > 2 else set()
    if case.right is not None and got != "refused" and right != case.right:
        return f"right for {sorted(right)}, expected {sorted(case.right)}"
    if case.kind == "refused":
        return None if got == "refused" else f"read as {line!r}, expected a refusal"
    if case.kind == "undefined":
        if got != "undefined" or right != UNDEFINED_RIGHT:
            return f"read as {line!r}, expected undefined"
        return None
    if case.decimal:
        if got != "decimal":
            return f"read as {line!r}, expected a decimal"
        got_value = float(fields[1])
        if abs(got_value - float(sympy.N(case.expected, 20))) > 1e-9 * max(1, abs(got_value)):
            return f"decimal {fields[1]}, sympy {sympy.N(case.expected, 20)}"
        if right != right_for_decimal(case.expected):
            return f"right for {sorted(right)}, expected {sorted(right_for_decimal(case.expected))}"
        return None
    if got == "refused":
        if case.held and not out_of_reach(case.expected):
            return "refused, but sympy writes every step as a sum of roots"
        return None
    if got != "exact":
        return f"read as {line!r}, expected an exact value"
    terms = parse_terms(fields[1])
    difference = canonical(case.expected - expression_of(terms))
    x = sympy.Symbol("x")
    if difference != 0 and sympy.minimal_polynomial(difference, x) != x:
        return f"exact {fields[1]}, sympy {case.expected}"
    expected_right = {q for q, t in VALUE_TERMS.items() if t == terms}
    if right != expected_right:
        return f"right for {sorted(right)}, expected {sorted(expected_right)}"
    return None


def table_cases():
    cases = []
    for text, expected, right in TABLE:
        if expected in ("refused", "undefined"):
            cases.append(Case(text, expected, right=right))
        else:
            cases.append(Case(text, "value", canonical(sympy.sympify(expected)), right,
                              decimal="." in expected))
    return cases


def generated_cases(rng):
    writer = Writer(rng)
    questions = sorted(VALUES)
    cases = []
    while len(cases) < GENERATED:
        roll = rng.random()
        if roll < 0.2:
            # A right answer, written as a textbook would or as a fraction made longer.
            question = rng.choice(questions)
            v = VALUES[question]
            if rng.random() < 0.5:
                tree = tree_of(v, rng)
            else:
                k = rng.choice([S(2), S(3), sqrt(2), sqrt(3), 1 + sqrt(2), sqrt(3) - 1, 2 + sqrt(3),
                                sqrt(6) + sqrt(2), 1 + sqrt(2) + sqrt(3)])
                tree = ("div", tree_of(canonical(v * k), rng), tree_of(k, rng))
        elif roll < 0.28:
            # Close to a right answer and not it: a fraction a calculator gives.
            v = VALUES[rng.choice(questions)]
            near = Fraction(str(sympy.N(v, 30))).limit_denominator(rng.choice([1000, 10**6, 10**9]))
            tree = ("div", ("num", abs(near.numerator)), ("num", near.denominator))
            tree = ("neg", tree) if near < 0 else tree
        else:
            tree = random_tree(rng, rng.randint(1, 4), decimals=roll > 0.9)
        text = writer.answer(tree)
        if len(text) > MAX_LENGTH:
            continue
        reach = Reach()
        try:
            expected = value(tree, reach)
        except NoValue:
            cases.append(Case(text, "refused"))
            continue
        except TooSlow:
            continue
        cases.append(Case(text, "value", expected, decimal=has_decimal(tree), held=reach.held))
    return cases


def main():
    oracle = sys.argv[1]
    rng = random.Random(SEED)
    cases = table_cases() + generated_cases(rng)
    run = subprocess.run([oracle], input="\n".join(c.text for c in cases) + "\n",
                         capture_output=True, text=True, check=True, timeout=60)
    lines = run.stdout.split("\n")[:-1]
    if len(lines) != len(cases):
        print(f"{len(lines)} lines for {len(cases)} answers", file=sys.stderr)
        return 1
    failures = 0
    counts = {}
    for case, line in zip(cases, lines):
        problem = judge(case, line)
        got = line.split("\t")[0]
        counts[got] = counts.get(got, 0) + 1
        if problem:
            failures += 1
            if failures <= 20:
                print(f"{case.text!r}: {problem}", file=sys.stderr)
    right = sum(1 for line in lines if len(line.split("\t")) > 2 and line.split("\t")[2] != "-")
    print(f"{len(cases)} answers: {counts}, {right} right somewhere, {failures} failures")
    # The generated answers must reach every way out, or the comparison proves little.
    if min(counts.get(k, 0) for k in ("exact", "decimal", "refused")) < 50 or right < 300:
        print("too few answers of some kind", file=sys.stderr)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
