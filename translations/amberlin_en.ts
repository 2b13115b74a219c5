<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnglePanel</name>
    <message>
        <source>練習の問題に答えている間は使えません</source>
        <translation>Not available while a practice question is open</translation>
    </message>
</context>
<context>
    <name>AngleSets</name>
    <message>
        <source>数学I 0°〜180°</source>
        <extracomment>The angles of practice: the high-school course 数学I&apos;s, multiples of 30° and 45° from 0° to 180°.</extracomment>
        <translation>Math I: 0° to 180°</translation>
    </message>
    <message>
        <source>一周 30°・45°</source>
        <extracomment>The angles of practice: the multiples of 30° and 45° in one turn.</extracomment>
        <translation>One turn: 30°, 45°</translation>
    </message>
    <message>
        <source>一周 15°ごと</source>
        <extracomment>The angles of practice: the multiples of 15° in one turn.</extracomment>
        <translation>One turn: every 15°</translation>
    </message>
    <message>
        <source>−360°〜720° 15°ごと</source>
        <extracomment>The angles of practice: the multiples of 15° from −360° to 720°.</extracomment>
        <translation>−360° to 720°: every 15°</translation>
    </message>
    <message>
        <source>ラジアン</source>
        <extracomment>The angles of practice: the multiples of 30° and 45° in one turn, asked in radians.</extracomment>
        <translation>Radians</translation>
    </message>
    <message>
        <source>一周 1°ごと</source>
        <extracomment>The angles of practice: every whole degree in one turn.</extracomment>
        <translation>One turn: every 1°</translation>
    </message>
</context>
<context>
    <name>AnswerSheet</name>
    <message>
        <source>練習する角度</source>
        <extracomment>The accessible name of the choice of the angles a round of practice asks.</extracomment>
        <translation>Angles to practise</translation>
    </message>
</context>
<context>
    <name>AnswerText</name>
    <message>
        <source>なし</source>
        <extracomment>The undefined tangent written as an answer: practice&apos;s right answer, the worksheet key&apos;s box; the reader of answers takes &quot;none&quot; and &quot;undefined&quot; too.</extracomment>
        <translation>undefined</translation>
    </message>
</context>
<context>
    <name>CombinedWave</name>
    <message>
        <source>α は %1, %2 を満たす角（α ≈ %3°）</source>
        <extracomment>How a textbook names an angle with no exact form: by its cosine (%1) and sine (%2), then its value in degrees (%3, &quot;53.1&quot;).</extracomment>
        <translation>α is the angle with %1, %2 (α ≈ %3°)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 が二度以上指定されています。</source>
        <translation>--%1 is given more than once.</translation>
    </message>
    <message>
        <source>--lang: &apos;%1&apos; はこのプログラムの言語ではありません（ja か en）。</source>
        <translation>--lang: &apos;%1&apos; is not a language of this program (ja or en).</translation>
    </message>
    <message>
        <source>正弦・余弦・正接を、単位円の上の作図で示します。
--export を付けると、図をファイルに書き出し、ウィンドウは開きません。</source>
        <translation>Shows sine, cosine and tangent as constructions on the unit circle.
With --export, writes the picture to a file and shows no window.</translation>
    </message>
    <message>
        <source>オプションの説明を表示します。</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message>
        <source>バージョンを表示します。</source>
        <translation>Displays version information.</translation>
    </message>
    <message>
        <source>図を &lt;file&gt; に書き出します。拡張子で PNG か SVG になります。</source>
        <translation>Write the picture to &lt;file&gt;, PNG or SVG by its extension.</translation>
    </message>
    <message>
        <source>作図の関数: sin（指定しなければこれ）、cos、tan のどれか。</source>
        <translation>The construction: sin (the default), cos or tan.</translation>
    </message>
    <message>
        <source>画面の図に対する PNG の大きさ: %1 から %2 まで。指定しなければ %3。</source>
        <translation>Size of a PNG against the screen&apos;s picture: from %1 up to %2, %3 if not given.</translation>
    </message>
    <message>
        <source>作図の代わりに、グラフのウィンドウの図を描きます。</source>
        <translation>The graph window&apos;s figure instead of the construction.</translation>
    </message>
    <message>
        <source>この実行の言語: ja（日本語）か en（英語）。指定しなければデスクトップの言語。</source>
        <translation>The language of this run: ja (Japanese) or en (English); the desktop&apos;s if not given.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は余計な引数です。</source>
        <translation>unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1 は --worksheet と一緒にだけ使えます。</source>
        <translation>--%1 is used only with --worksheet.</translation>
    </message>
    <message>
        <source>--%1 は --export と一緒にだけ使えます。</source>
        <translation>--%1 is used only with --export.</translation>
    </message>
    <message>
        <source>することがありません。--export &lt;file&gt; が指定されていません。</source>
        <translation>nothing to do: --export &lt;file&gt; is missing.</translation>
    </message>
    <message>
        <source>--export: &apos;%1&apos; は .png のファイルでも .svg のファイルでもありません。</source>
        <translation>--export: &apos;%1&apos; is neither a .png nor a .svg file.</translation>
    </message>
    <message>
        <source>--function: &apos;%1&apos; という関数はありません（sin、cos、tan のどれか）。</source>
        <translation>--function: unknown function &apos;%1&apos; (sin, cos or tan).</translation>
    </message>
    <message>
        <source>--angle: &apos;%1&apos; は整数の度数でも、π/6 のような π の倍数でもありません。</source>
        <translation>--angle: &apos;%1&apos; is neither a whole number of degrees nor a multiple of pi such as π/6.</translation>
    </message>
    <message>
        <source>--angle: &apos;%1&apos; は整数の度数ではありません。</source>
        <translation>--angle: &apos;%1&apos; is not a whole number of degrees.</translation>
    </message>
    <message>
        <source>--angle: %1 は範囲外です（%2 から %3 まで）。</source>
        <translation>--angle: %1 is out of range (%2 to %3).</translation>
    </message>
    <message>
        <source>--scale: &apos;%1&apos; は 0 より大きく %2 以下の数ではありません。</source>
        <translation>--scale: &apos;%1&apos; is not a number above 0 and up to %2.</translation>
    </message>
    <message>
        <source>--scale: &apos;%1&apos; では小さすぎて、図が描けません（%2 以上）。</source>
        <translation>--scale: &apos;%1&apos; is too small to draw the figure (%2 at the least).</translation>
    </message>
    <message>
        <source>--export: &apos;%1&apos; はすでにあり、通常のファイルではありません。</source>
        <translation>--export: &apos;%1&apos; exists and is not a regular file.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に書き込めません: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>角度。整数の度数（30、30°）か、角度の欄と同じ読み方のラジアン（π/6、2pi/3、1rad）で、度の整数に丸めます。指定しなければ 0。</source>
        <translation>The angle in whole degrees (30, 30°), or in radians as the angle box reads them (π/6, 2pi/3, 1rad), rounded to whole degrees; 0 if not given.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>0に戻す</source>
        <translation>Back to 0</translation>
    </message>
    <message>
        <source>表示/非表示</source>
        <translation>Show/Hide</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>図のコピー</source>
        <translation>Copy figure</translation>
    </message>
    <message>
        <source>図の保存</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>拡大</source>
        <extracomment>Makes the window and everything in it larger</extracomment>
        <translation>Larger</translation>
    </message>
    <message>
        <source>縮小</source>
        <extracomment>Makes the window and everything in it smaller</extracomment>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>元の大きさ</source>
        <extracomment>The window back at its first size</extracomment>
        <translation>Original size</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>全画面の終了</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>並べる</source>
        <translation>Side by side</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>0に戻す、角度を0に戻す</source>
        <translation>Back to 0, set the angle back to 0</translation>
    </message>
    <message>
        <source>表示 非表示、数値の表示の切り替え</source>
        <translation>Show Hide, show or hide the values</translation>
    </message>
    <message>
        <source>グラフ、三角関数のグラフを開く</source>
        <translation>Graph, open the trigonometric graphs</translation>
    </message>
    <message>
        <source>回転、角度の回転を始める</source>
        <translation>Turn, start turning the angle</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>停止、角度の回転を止める</source>
        <translation>Stop, stop turning the angle</translation>
    </message>
    <message>
        <source>ラベル、図に記号と値を書き込む</source>
        <translation>Labels, write the marks and values on the figure</translation>
    </message>
    <message>
        <source>並べる、二つのウィンドウを画面に並べる</source>
        <translation>Side by side, put the two windows side by side on the screen</translation>
    </message>
    <message>
        <source>練習、角度を見て値を答える</source>
        <translation>Practice, read the angle and give the values</translation>
    </message>
    <message>
        <source>練習の問題に答えている間は使えません</source>
        <translation>Not available while a practice question is open</translation>
    </message>
    <message>
        <source>プリント作成</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>太線</source>
        <translation>Bold lines</translation>
    </message>
    <message>
        <source>三角形</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Signs</translation>
    </message>
    <message>
        <source>プリント作成、印刷するワークシートを作る</source>
        <translation>Worksheet, make a worksheet to print</translation>
    </message>
</context>
<context>
    <name>CurveOverlap</name>
    <message>
        <source>%1 は %2 と重なる</source>
        <extracomment>Written on the graph when the drawn curve (%1) lies exactly on another drawn one (%2).</extracomment>
        <translation>%1 lies on %2</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>ディスプレイが見つかりません。DISPLAY も WAYLAND_DISPLAY も設定されていません</source>
        <translation>no display found: neither DISPLAY nor WAYLAND_DISPLAY is set</translation>
    </message>
    <message>
        <source>ディスプレイを開けません。DISPLAY、WAYLAND_DISPLAY、QT_QPA_PLATFORM を確かめてください</source>
        <translation>cannot open a display: check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>%1 %2°</source>
        <extracomment>A saved figure&apos;s title: %1 is the construction&apos;s name, %2 the angle in degrees</extracomment>
        <translation>%1 %2°</translation>
    </message>
    <message>
        <source>すでにあり、通常のファイルではありません。</source>
        <translation>It exists and is not a regular file.</translation>
    </message>
</context>
<context>
    <name>FigureOutput</name>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 図形 (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PNG 画像・白黒 (*.png)</source>
        <translation>PNG image, black and white (*.png)</translation>
    </message>
    <message>
        <source>SVG 図形・白黒 (*.svg)</source>
        <translation>SVG drawing, black and white (*.svg)</translation>
    </message>
    <message>
        <source>図の保存</source>
        <translation>Save figure</translation>
    </message>
    <message>
        <source>%1 は既にあります。置き換えますか？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
</context>
<context>
    <name>FigurePrinter</name>
    <message>
        <source>%1&#x3000;θ = %2°</source>
        <extracomment>Under a printed figure: %1 is the construction&apos;s name, %2 the angle in degrees</extracomment>
        <translation>%1  θ = %2°</translation>
    </message>
    <message>
        <source>図の印刷</source>
        <translation>Print figure</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>Could not print.</translation>
    </message>
    <message>
        <source>印刷できません。
%1</source>
        <translation>Cannot print.
%1</translation>
    </message>
</context>
<context>
    <name>Function</name>
    <message>
        <source>正弦</source>
        <translation>sine</translation>
    </message>
    <message>
        <source>sin(正弦)</source>
        <translation>sin (sine)</translation>
    </message>
    <message>
        <source>Sin、正弦、サインの作図</source>
        <extracomment>What a screen reader hears of the function&apos;s button.</extracomment>
        <translation>Sin, sine construction</translation>
    </message>
    <message>
        <source>sinθ =、正弦</source>
        <extracomment>What a screen reader hears of the caption before the value.</extracomment>
        <translation>sine theta equals</translation>
    </message>
    <message>
        <source>正弦の作図</source>
        <translation>Sine construction</translation>
    </message>
    <message>
        <source>正弦 sinθ の値</source>
        <extracomment>What a screen reader hears of the value label; the value follows.</extracomment>
        <translation>Value of sine theta</translation>
    </message>
    <message>
        <source>余弦</source>
        <translation>cosine</translation>
    </message>
    <message>
        <source>cos(余弦)</source>
        <translation>cos (cosine)</translation>
    </message>
    <message>
        <source>Cos、余弦、コサインの作図</source>
        <extracomment>What a screen reader hears of the function&apos;s button.</extracomment>
        <translation>Cos, cosine construction</translation>
    </message>
    <message>
        <source>cosθ =、余弦</source>
        <extracomment>What a screen reader hears of the caption before the value.</extracomment>
        <translation>cosine theta equals</translation>
    </message>
    <message>
        <source>余弦の作図</source>
        <translation>Cosine construction</translation>
    </message>
    <message>
        <source>余弦 cosθ の値</source>
        <extracomment>What a screen reader hears of the value label; the value follows.</extracomment>
        <translation>Value of cosine theta</translation>
    </message>
    <message>
        <source>正接</source>
        <translation>tangent</translation>
    </message>
    <message>
        <source>tan(正接)</source>
        <translation>tan (tangent)</translation>
    </message>
    <message>
        <source>Tan、正接、タンジェントの作図</source>
        <extracomment>What a screen reader hears of the function&apos;s button.</extracomment>
        <translation>Tan, tangent construction</translation>
    </message>
    <message>
        <source>tanθ =、正接</source>
        <extracomment>What a screen reader hears of the caption before the value.</extracomment>
        <translation>tangent theta equals</translation>
    </message>
    <message>
        <source>正接の作図</source>
        <translation>Tangent construction</translation>
    </message>
    <message>
        <source>正接 tanθ の値</source>
        <extracomment>What a screen reader hears of the value label; the value follows.</extracomment>
        <translation>Value of tangent theta</translation>
    </message>
    <message>
        <source>サイン</source>
        <extracomment>What a screen reader says before the function&apos;s value.</extracomment>
        <translation>sine</translation>
    </message>
    <message>
        <source>コサイン</source>
        <extracomment>What a screen reader says before the function&apos;s value.</extracomment>
        <translation>cosine</translation>
    </message>
    <message>
        <source>タンジェント</source>
        <extracomment>What a screen reader says before the function&apos;s value.</extracomment>
        <translation>tangent</translation>
    </message>
</context>
<context>
    <name>GraphHeader</name>
    <message>
        <source>θ = %1° %2</source>
        <translation>θ = %1° %2</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>グラフの操作と読み取り</source>
        <extracomment>The graph window&apos;s top row, as a screen reader names it: its buttons and the reading.</extracomment>
        <translation>Graph controls and reading</translation>
    </message>
</context>
<context>
    <name>GraphKeys</name>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GraphSpeech</name>
    <message>
        <source>%1のグラフ、角度 %2、%3</source>
        <extracomment>Spoken: the graph&apos;s function (%1, &quot;正弦&quot;), then the angle in degrees (%2) and radians (%3).</extracomment>
        <translation>Graph of %1, angle %2, %3</translation>
    </message>
    <message>
        <source>、%1から %2までをたどる</source>
        <extracomment>Appended to the window&apos;s description: the span of angles the point has traced.</extracomment>
        <translation>, traced from %1 to %2</translation>
    </message>
    <message>
        <source>、%1 %2</source>
        <extracomment>Appended to the window&apos;s description: the function&apos;s name or y (%1), then its value in words (%2).</extracomment>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>ワイ</source>
        <extracomment>Said before the value of y, the height of the moved wave&apos;s point.</extracomment>
        <translation>y</translation>
    </message>
    <message>
        <source>%1 プラス %2</source>
        <comment>inside the function</comment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 マイナス %2</source>
        <comment>inside the function</comment>
        <extracomment>Spoken: the angle inside a graph&apos;s function, bθ (%1) minus c (%2).</extracomment>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>function of a multiple of theta</comment>
        <extracomment>Spoken: a function (%1, &quot;sine&quot;) of a plain multiple of theta (%2, &quot;2 theta&quot;), in a graph&apos;s formula.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 カッコ %2 カッコトジ</source>
        <extracomment>Spoken: a function (%1) of an angle in brackets (%2); the brackets are said, or the words make plain where the angle ends.</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>coefficient and function</comment>
        <extracomment>Spoken: the coefficient a (%1, &quot;2&quot;) before the function (%2), in a graph&apos;s formula.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 プラス %2</source>
        <comment>after the function</comment>
        <extracomment>Spoken: the term d (%2) added after the function (%1), in a graph&apos;s formula.</extracomment>
        <translation>%1, plus %2</translation>
    </message>
    <message>
        <source>%1 マイナス %2</source>
        <comment>after the function</comment>
        <extracomment>Spoken: the term d (%2) taken away after the function (%1), in a graph&apos;s formula.</extracomment>
        <translation>%1, minus %2</translation>
    </message>
    <message>
        <source>y イコール %1</source>
        <extracomment>Spoken: a graph&apos;s formula, y equals (%1).</extracomment>
        <translation>y equals %1</translation>
    </message>
    <message>
        <source>周期 %1</source>
        <extracomment>Spoken: the length of one period of the drawn wave, in radians in words.</extracomment>
        <translation>period %1</translation>
    </message>
    <message>
        <source>振幅 %1</source>
        <extracomment>Spoken: how far the drawn wave reaches above its midline, in words.</extracomment>
        <translation>amplitude %1</translation>
    </message>
    <message>
        <source>シータ方向に %1</source>
        <extracomment>Spoken: how far the drawn wave has moved along the theta axis, in radians.</extracomment>
        <translation>moved %1 along theta</translation>
    </message>
    <message>
        <source>%1 を重ねる</source>
        <extracomment>Spoken: the functions (%1) whose graphs are drawn beside the chosen one.</extracomment>
        <translation>%1 drawn alongside</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between functions</comment>
        <translation> and </translation>
    </message>
    <message>
        <source>、</source>
        <comment>between parts</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1のグラフ、%2、角度 %3、%4</source>
        <extracomment>Spoken: the graph&apos;s function (%1), what is drawn (%2: the formula and its marks, the functions beside it), then the angle in degrees (%3) and radians (%4).</extracomment>
        <translation>Graph of %1, %2, angle %3, %4</translation>
    </message>
    <message>
        <source>%1 を動かさずに重ねる</source>
        <extracomment>Spoken: the functions (%1) drawn beside the chosen one, plain, not moved with its formula.</extracomment>
        <translation>%1 drawn alongside unmoved</translation>
    </message>
    <message>
        <source>残した曲線 %1</source>
        <extracomment>Spoken: the curves kept on the graph, by their formulas (%1).</extracomment>
        <translation>kept: %1</translation>
    </message>
    <message>
        <source>%1 は %2 と重なる</source>
        <extracomment>Spoken: the drawn curve&apos;s formula (%1) lies exactly on another drawn curve&apos;s (%2).</extracomment>
        <translation>%1 lies on %2</translation>
    </message>
    <message>
        <source>%1 シータ</source>
        <comment>function of theta</comment>
        <extracomment>Spoken: a function of theta (%1, &quot;サイン&quot;), in the combined formula.</extracomment>
        <translation>%1 theta</translation>
    </message>
    <message>
        <source>%1 マイナス %2</source>
        <comment>between terms</comment>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>%1 プラス %2</source>
        <comment>between terms</comment>
        <extracomment>Spoken: a term (%2) added to the terms before it (%1).</extracomment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>アルファ</source>
        <extracomment>Spoken: the angle alpha, in the combined formula.</extracomment>
        <translation>alpha</translation>
    </message>
    <message>
        <source>%1 カッコ シータ マイナス %2 カッコトジ</source>
        <translation>%1 of theta minus %2</translation>
    </message>
    <message>
        <source>%1 カッコ シータ プラス %2 カッコトジ</source>
        <extracomment>Spoken: sine (%1) of theta plus an angle (%2).</extracomment>
        <translation>%1 of theta plus %2</translation>
    </message>
    <message>
        <source>y イコール %1 イコール %2</source>
        <extracomment>Spoken: the combined formula, y equals the sum (%1) equals the single sine (%2).</extracomment>
        <translation>y equals %1, equals %2</translation>
    </message>
    <message>
        <source>、アール イコール %1</source>
        <extracomment>Spoken: the radius r (%1) of the combined formula.</extracomment>
        <translation>, r equals %1</translation>
    </message>
    <message>
        <source>、アール 約 %1</source>
        <extracomment>Spoken: the radius r (%1, a decimal) of the combined formula.</extracomment>
        <translation>, r about %1</translation>
    </message>
    <message>
        <source>、アルファ イコール %1</source>
        <extracomment>Spoken: the angle alpha (%1) of the combined formula.</extracomment>
        <translation>, alpha equals %1</translation>
    </message>
    <message>
        <source>、アルファ は コサイン アルファ イコール %1、サイン アルファ イコール %2 を満たす角、約 %3度</source>
        <extracomment>Spoken: an angle alpha with no exact form, named by its cosine (%1) and sine (%2), then about how many degrees it is (%3).</extracomment>
        <translation>, alpha is the angle whose cosine is %1 and whose sine is %2, about %3 degrees</translation>
    </message>
    <message>
        <source>三角関数の合成、%1</source>
        <extracomment>Spoken: the graph window in its combining mode, then the formula and r and α (%1).</extracomment>
        <translation>Combining sine and cosine, %1</translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>実寸</source>
        <translation>True scale</translation>
    </message>
    <message>
        <source>実寸（θ軸の1ラジアンを円の半径と同じ長さに）</source>
        <translation>True scale (one radian on the θ axis as long as the circle&apos;s radius)</translation>
    </message>
    <message>
        <source>%1のグラフ、θ = %2°</source>
        <translation>Graph of %1, θ = %2°</translation>
    </message>
    <message>
        <source>三角関数のグラフ</source>
        <translation>Trigonometric graphs</translation>
    </message>
    <message>
        <source>%1 を動かしています</source>
        <extracomment>Read aloud when a slider starts moving by itself: %1 is its letter.</extracomment>
        <translation>Moving %1</translation>
    </message>
    <message>
        <source>停止、%1</source>
        <extracomment>Read aloud when a slider stops moving by itself: %1 is the graph&apos;s description.</extracomment>
        <translation>Stopped, %1</translation>
    </message>
    <message>
        <source>%1 イコール %2</source>
        <extracomment>Said every two seconds while a slider moves by itself: its letter and value in words.</extracomment>
        <translation>%1 equals %2</translation>
    </message>
    <message>
        <source>残す</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>消す</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>残した曲線をすべて消します</source>
        <translation>Clears every kept curve</translation>
    </message>
    <message>
        <source>残す、いまの曲線を細い線で残す</source>
        <translation>Keep, keeps the curve drawn now as a thin line</translation>
    </message>
    <message>
        <source>消す、残した曲線をすべて消す</source>
        <translation>Clear, clears every kept curve</translation>
    </message>
    <message>
        <source>いまの曲線を細い線で残します（%1 本まで）</source>
        <translation>Keeps the curve drawn now as a thin line (up to %1)</translation>
    </message>
    <message>
        <source>三角関数の合成、%1</source>
        <translation>Combining sine and cosine, %1</translation>
    </message>
</context>
<context>
    <name>IniText</name>
    <message>
        <source>%1 行目の節の名前が ] で閉じられていません</source>
        <translation>line %1 opens a section without closing it</translation>
    </message>
    <message>
        <source>%1 行目は設定の行ではありません</source>
        <translation>line %1 is not a setting</translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message>
        <source>残せる曲線は %1 本までです。「消す」で消してから残してください</source>
        <extracomment>Why 「残す」 cannot keep another curve; %1 is how many it keeps.</extracomment>
        <translation>At most %1 curves can be kept. Clear them first with Clear.</translation>
    </message>
    <message>
        <source>この曲線はもう残してあります</source>
        <translation>This curve is kept already</translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>P(cos θ, sin θ)</source>
        <translation>P(cos θ, sin θ)</translation>
    </message>
    <message>
        <source>tan θ</source>
        <translation>tan θ</translation>
    </message>
    <message>
        <source>sin θ</source>
        <translation>sin θ</translation>
    </message>
    <message>
        <source>cos θ</source>
        <translation>cos θ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Amberlin 三角関数</source>
        <translation>Amberlin Trigonometry</translation>
    </message>
    <message>
        <source>ｶｰｿﾙ形状</source>
        <extracomment>The frame of the guide lines that follow the pointer over the figure</extracomment>
        <translation>Guide lines</translation>
    </message>
    <message>
        <source>ｶｰｿﾙ形状、補助線の形</source>
        <translation>Guide lines, the lines that follow the pointer</translation>
    </message>
    <message>
        <source>通常</source>
        <extracomment>The guide-line mode with no guide line</extracomment>
        <translation>None</translation>
    </message>
    <message>
        <source>通常、補助線なし</source>
        <translation>None, no guide lines</translation>
    </message>
    <message>
        <source>水平線</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>水平線、水平の補助線</source>
        <translation>Horizontal, a horizontal guide line</translation>
    </message>
    <message>
        <source>垂直線</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>垂直線、垂直の補助線</source>
        <translation>Vertical, a vertical guide line</translation>
    </message>
    <message>
        <source>十字線</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>十字線、十字の補助線</source>
        <translation>Cross, cross lines</translation>
    </message>
    <message>
        <source>関数の選択</source>
        <translation>Choice of function</translation>
    </message>
    <message>
        <source>作図領域</source>
        <translation>Drawing area</translation>
    </message>
    <message>
        <source>三角関数の値</source>
        <translation>Trigonometric values</translation>
    </message>
    <message>
        <source>sinθ =</source>
        <translation>sinθ =</translation>
    </message>
    <message>
        <source>cosθ =</source>
        <translation>cosθ =</translation>
    </message>
    <message>
        <source>tanθ =</source>
        <translation>tanθ =</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>θ=</source>
        <translation>θ=</translation>
    </message>
    <message>
        <source>θ=、角度</source>
        <translation>θ=, angle</translation>
    </message>
    <message>
        <source>角度、度</source>
        <translation>Angle, degrees</translation>
    </message>
    <message>
        <source>°、度</source>
        <translation>°, degrees</translation>
    </message>
    <message>
        <source>角度の調節</source>
        <translation>Angle adjustment</translation>
    </message>
    <message>
        <source>図の上で右クリック：補助線切替</source>
        <extracomment>A right click on the figure changes the kind of guide line; a short line</extracomment>
        <translation>Right-click figure: guide lines</translation>
    </message>
    <message>
        <source>表示中の関数</source>
        <translation>The function shown</translation>
    </message>
    <message>
        <source>操作のヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>練習を終わりました</source>
        <extracomment>Read aloud when practice ends, on the control the keyboard came back to.</extracomment>
        <translation>Practice ended</translation>
    </message>
    <message>
        <source>図</source>
        <extracomment>The figure&apos;s aids: its menu holds bold lines, the triangle and the signs</extracomment>
        <translation>Figure</translation>
    </message>
    <message>
        <source>図、太線と三角形と符号</source>
        <translation>Figure, bold lines, the triangle and the signs</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>警告</source>
        <extracomment>What a screen reader hears of the warning sign in a question box.</extracomment>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>%1、角度 %2、%3</source>
        <extracomment>Read aloud: the construction (&quot;Sine construction&quot;), the angle in degrees and in radians.</extracomment>
        <translation>%1, angle %2, %3</translation>
    </message>
    <message>
        <source>回転中</source>
        <extracomment>Read aloud when the angle starts turning by itself.</extracomment>
        <translation>Turning</translation>
    </message>
    <message>
        <source>受け付けられません、角度 %1</source>
        <extracomment>Read aloud when a key or a typed angle is refused: %1 is the angle kept, in words.</extracomment>
        <translation>Not accepted, angle %1</translation>
    </message>
    <message>
        <source>パスワードが違います</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>補助線なし</source>
        <translation>No guide lines</translation>
    </message>
    <message>
        <source>十字の補助線</source>
        <translation>Cross lines</translation>
    </message>
    <message>
        <source>垂直の補助線</source>
        <translation>Vertical line</translation>
    </message>
    <message>
        <source>水平の補助線</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>function and value</comment>
        <extracomment>Read aloud: a function&apos;s name (&quot;sine&quot;), then its value in words (&quot;1 over 2&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between values</comment>
        <extracomment>Between the three values read aloud.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1、角度 %2、%3、%4</source>
        <extracomment>Read aloud: the construction (&quot;Sine construction&quot;), the angle in degrees and in radians, then the three values.</extracomment>
        <translation>%1, angle %2, %3, %4</translation>
    </message>
    <message>
        <source>停止、%1</source>
        <extracomment>Read aloud when the angle stops turning: %1 is what the focused control shows now.</extracomment>
        <translation>Stopped, %1</translation>
    </message>
    <message>
        <source>%1。練習の問題に答えている間は、角度を変えられません</source>
        <extracomment>Read aloud: the lesson&apos;s state (%1) while a practice question holds it.</extracomment>
        <translation>%1. The angle cannot change while a practice question is open</translation>
    </message>
    <message>
        <source>受け付けられません、練習の問題の角度 %1 のままです</source>
        <extracomment>Read aloud when a key or a drag would change the angle of a practice question: %1 is the angle kept, in words.</extracomment>
        <translation>Not accepted, the practice question stays at %1</translation>
    </message>
    <message>
        <source>θ の弧</source>
        <extracomment>Read aloud among the labels shown: the arc of the angle at O.</extracomment>
        <translation>the arc of θ</translation>
    </message>
    <message>
        <source>P の座標 %1 θ、%2 θ</source>
        <extracomment>Read aloud: P&apos;s coordinates as the labels write them, P(cos θ, sin θ); %1 is the cosine&apos;s spoken name, %2 the sine&apos;s.</extracomment>
        <translation>P at %1 θ, %2 θ</translation>
    </message>
    <message>
        <source>%1 イコール %2、%3</source>
        <extracomment>Read aloud: P&apos;s coordinates (%1), then their values in words, the cosine&apos;s (%2) and the sine&apos;s (%3).</extracomment>
        <translation>%1 equals %2, %3</translation>
    </message>
    <message>
        <source>ラベル %1、%2</source>
        <extracomment>Read aloud: the marks the labels show (%1, 「O、P、θ の弧」), then P&apos;s coordinates (%2).</extracomment>
        <translation>Labels %1, %2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>state and labels</comment>
        <extracomment>Read aloud: the lesson&apos;s state (%1), then the labels shown on the figure (%2).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>OutputDialogs</name>
    <message>
        <source>図の保存か印刷のダイアログが開いている間は使えません</source>
        <translation>Not available while a save or print dialog is open</translation>
    </message>
</context>
<context>
    <name>OutputModule</name>
    <message>
        <source>印刷・PDF・SVG の部品 %1 が見つかりません。</source>
        <extracomment>%1 is the module&apos;s file name</extracomment>
        <translation>The part for printing, PDF and SVG, %1, was not found.</translation>
    </message>
    <message>
        <source>印刷・PDF・SVG の部品 %1 を読み込めません: %2</source>
        <extracomment>%1 is the module&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Cannot load the part for printing, PDF and SVG, %1: %2</translation>
    </message>
    <message>
        <source>部品の種類が違います</source>
        <translation>it is not that part</translation>
    </message>
</context>
<context>
    <name>PaperOptions</name>
    <message>
        <source>作図の A4 のワークシートを、PDF の &lt;file&gt; に書き出します。</source>
        <translation>Write an A4 worksheet of constructions to &lt;file&gt;, a PDF.</translation>
    </message>
    <message>
        <source>ワークシートの欄に値を書き入れます（解答用）。</source>
        <extracomment>The worksheet with its values filled in is the teacher&apos;s answer key.</extracomment>
        <translation>Fill the worksheet&apos;s boxes with the values: the key.</translation>
    </message>
    <message>
        <source>ワークシートの題名。指定しなければ「%1」。</source>
        <extracomment>%1 is the worksheet&apos;s own title, in the language of the run.</extracomment>
        <translation>The worksheet&apos;s title; %1 if not given.</translation>
    </message>
    <message>
        <source>図のラベル（O、1、P、角の弧など）を描きます。値は描きません。</source>
        <translation>Draw the figures&apos; labels (O, 1, P, the angle&apos;s arc and the rest), without the values.</translation>
    </message>
    <message>
        <source>黒一色で描き、線は太さと破線で見分けます。</source>
        <translation>Black only, the lines told apart by weight and dash.</translation>
    </message>
    <message>
        <source>線の太さを &lt;n&gt; 倍にします。%1 から %2 まで。指定しなければ 1。</source>
        <translation>The line weights times &lt;n&gt;, from %1 to %2; 1 if not given.</translation>
    </message>
    <message>
        <source>--line-width: &apos;%1&apos; は %2 から %3 までの数ではありません。</source>
        <translation>--line-width: &apos;%1&apos; is not a number from %2 to %3.</translation>
    </message>
    <message>
        <source>--%1 は --worksheet と一緒には使えません。</source>
        <translation>--%1 cannot be used with --worksheet.</translation>
    </message>
    <message>
        <source>--function: &apos;%1&apos; という関数はありません（sin、cos、tan のどれか）。</source>
        <translation>--function: unknown function &apos;%1&apos; (sin, cos or tan).</translation>
    </message>
    <message>
        <source>--worksheet: --angles &lt;list&gt; がありません。</source>
        <translation>--worksheet: --angles &lt;list&gt; is missing.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に書き込めません: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>ワークシートの角度。コンマで区切り、それぞれ --angle と同じに書きます: 30,135,-45,π/6,2π/3,1rad。図の上には描いた角度が出ます。</source>
        <translation>The worksheet&apos;s angles, separated by commas, each as --angle takes it: 30,135,-45,π/6,2π/3,1rad. Each figure is headed with the angle it is drawn at.</translation>
    </message>
    <message>
        <source>ワークシートのページの後に、値を書き入れた解答のページを付けます。</source>
        <translation>Puts the key&apos;s pages, the values filled in, after the worksheet&apos;s pages.</translation>
    </message>
    <message>
        <source>値の表に、度の下に弧度法の行を付けます。</source>
        <translation>Adds a row of radians under the degrees of the table of values.</translation>
    </message>
    <message>
        <source>--radians は --sheet table と一緒にだけ使えます。</source>
        <translation>--radians is used only with --sheet table.</translation>
    </message>
    <message>
        <source>腕、値の線と円を太く描きます（「太線」）。</source>
        <translation>Draws the arm, the value line and the circle heavier (Bold lines).</translation>
    </message>
    <message>
        <source>腕の下の直角三角形を描きます（「三角形」）。</source>
        <translation>Draws the right triangle under the arm (Triangle).</translation>
    </message>
    <message>
        <source>各象限の sin、cos、tan の符号と軸の角度を書きます（「符号」）。</source>
        <translation>Writes the signs of sin, cos and tan in each quadrant and the axes&apos; angles (Signs).</translation>
    </message>
    <message>
        <source>ワークシートの種類: figures（作図と値の欄、指定しなければこれ）、table（値の表）か graph（--a、--b、--c、--d の波を描くグラフ用紙。--angles は要りません）。</source>
        <translation>The kind of worksheet: figures (constructions with boxes for their values, the default), table (the table of values) or graph (graph paper for the wave of --a, --b, --c and --d; no --angles).</translation>
    </message>
    <message>
        <source>--sheet: &apos;%1&apos; という種類はありません（figures、table か graph）。</source>
        <translation>--sheet: there is no kind &apos;%1&apos; (figures, table or graph).</translation>
    </message>
    <message>
        <source>--%1 は --sheet graph では使えません。</source>
        <translation>--%1 cannot be used with --sheet graph.</translation>
    </message>
    <message>
        <source>--%1 は --sheet graph と一緒にだけ使えます。</source>
        <translation>--%1 is used only with --sheet graph.</translation>
    </message>
    <message>
        <source>値を書き入れた解答を、別の PDF の &lt;file&gt; に書き出します。ワークシートと解答は、両方書けたときだけ残ります。</source>
        <translation>Write the key, the values filled in, to another PDF, &lt;file&gt;. The worksheet and its key are kept only when both are written.</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; は .pdf のファイルではありません。</source>
        <extracomment>%1 is the option, --worksheet or --key-file; %2 the file&apos;s name.</extracomment>
        <translation>--%1: &apos;%2&apos; is not a .pdf file.</translation>
    </message>
    <message>
        <source>--%1 と --%2 は一緒には使えません。</source>
        <translation>--%1 and --%2 cannot be used together.</translation>
    </message>
    <message>
        <source>--key-file: &apos;%1&apos; は --worksheet と同じファイルです。</source>
        <translation>--key-file: &apos;%1&apos; is the same file as --worksheet.</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; はすでにあり、通常のファイルではありません。</source>
        <extracomment>%1 is the option, --worksheet or --key-file; %2 the file&apos;s name.</extracomment>
        <translation>--%1: &apos;%2&apos; exists and is not a regular file.</translation>
    </message>
</context>
<context>
    <name>ParameterRow</name>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>%1 を自動で動かす</source>
        <extracomment>The button that moves a parameter back and forth by itself: %1 is its letter.</extracomment>
        <translation>Sweep %1</translation>
    </message>
    <message>
        <source>%1 を自動で往復させる（スライダーでスペースキー）</source>
        <translation>Sweep %1 back and forth (Space on the slider)</translation>
    </message>
    <message>
        <source>■</source>
        <translation>■</translation>
    </message>
    <message>
        <source>%1 の値</source>
        <extracomment>A parameter&apos;s slider, as a screen reader names it before its role and value: %1 is the parameter&apos;s letter.</extracomment>
        <translation>value of %1</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>パスワードの入力</source>
        <translation>Enter password</translation>
    </message>
    <message>
        <source>パスワード ：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK、決定</source>
        <extracomment>Read aloud: the button&apos;s caption, then what it does.</extracomment>
        <translation>OK, confirm</translation>
    </message>
</context>
<context>
    <name>PasswordLock</name>
    <message>
        <source>値が 64 桁の16進数ではありません</source>
        <translation>the value is not 64 hexadecimal digits</translation>
    </message>
    <message>
        <source>値が空のパスワードのダイジェストです</source>
        <translation>the value is the digest of an empty password</translation>
    </message>
    <message>
        <source>amberlin: %1: %2: %3。ファイルが直されるか取り除かれるまで、値は表示できません</source>
        <extracomment>%1 is the settings file, %2 the key, %3 what is wrong with it.</extracomment>
        <translation>amberlin: %1: %2: %3; the values stay locked until the file is mended or removed</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 の答え</source>
        <extracomment>The accessible name of the box where the student types the value of sin θ (%1).</extracomment>
        <translation>Answer for %1</translation>
    </message>
    <message>
        <source>答え</source>
        <extracomment>The button that gives up and shows the right values.</extracomment>
        <translation>Answer</translation>
    </message>
    <message>
        <source>答え、正しい値を見る</source>
        <extracomment>Read aloud: the button&apos;s caption, then what it does.</extracomment>
        <translation>Answer, show the right values</translation>
    </message>
    <message>
        <source>不正解</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>次へ、次の問題</source>
        <extracomment>Read aloud: the button&apos;s caption, then what it does.</extracomment>
        <translation>Next, go to the next question</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>answer news</comment>
        <extracomment>Read aloud: a function (&quot;sine θ&quot;), then what became of its answer (&quot;正解&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>question and state</comment>
        <extracomment>Read aloud: the question (%1), then what became of its answer (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>先生の設定で決められています</source>
        <extracomment>Why the choice of angles cannot be changed: the teacher&apos;s settings fix it.</extracomment>
        <translation>Set by the teacher&apos;s settings</translation>
    </message>
    <message>
        <source>始める</source>
        <extracomment>The button that starts a round of practice with the angles chosen.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>始める、練習を始める</source>
        <extracomment>Read aloud: the button&apos;s caption, then what it does.</extracomment>
        <translation>Start, start practising</translation>
    </message>
    <message>
        <source>練習する角度を選んで Enter を押してください</source>
        <extracomment>Read aloud before a round: how to start it.</extracomment>
        <translation>Choose the angles to practise, then press Enter</translation>
    </message>
    <message>
        <source>%1 / %2&#x3000;θ = %3</source>
        <extracomment>Where the round is (%1 of %2 questions) and the question&apos;s θ (「120°」, 「2π/3」).</extracomment>
        <translation>%1 / %2  θ = %3</translation>
    </message>
    <message>
        <source>答えを書いてから Enter を押してください</source>
        <translation>Type an answer, then press Enter</translation>
    </message>
    <message>
        <source>Enter で次の問題へ進みます</source>
        <translation>Press Enter for the next question</translation>
    </message>
    <message>
        <source>%1問中 %2問正解</source>
        <extracomment>The score: %1 questions, %2 of them answered right.</extracomment>
        <translation>%2 of %1 right</translation>
    </message>
    <message>
        <source>全問正解です</source>
        <translation>Every one right</translation>
    </message>
    <message>
        <source>まちがえた角度：%1</source>
        <translation>Missed: %1</translation>
    </message>
    <message>
        <source>もう一度</source>
        <extracomment>The button that starts the next round, the missed angles first.</extracomment>
        <translation>Again</translation>
    </message>
    <message>
        <source>もう一度、次の練習を始める</source>
        <translation>Again, start another round</translation>
    </message>
    <message>
        <source>もう一度、まちがえた角度から練習する</source>
        <translation>Again, practise the missed angles first</translation>
    </message>
    <message>
        <source>%2問中 %1問目</source>
        <extracomment>Read aloud: where the round is, question %1 of %2.</extracomment>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <source>%1。θ = %2。%3 の値は？</source>
        <extracomment>Read aloud: where the round is (%1, 「10問中 3問目」), the angle in words (%2, &quot;30 degrees&quot;), the function as the narrator says it (%3, &quot;sine θ&quot;).</extracomment>
        <translation>%1. θ = %2. What is %3?</translation>
    </message>
    <message>
        <source>未回答</source>
        <extracomment>The accessible name of the empty mark beside an answer box, before an answer.</extracomment>
        <translation>Not answered</translation>
    </message>
    <message>
        <source>不正解、もう一度どうぞ</source>
        <extracomment>Read aloud after a first wrong answer.</extracomment>
        <translation>Wrong, try again</translation>
    </message>
    <message>
        <source>不正解、答えは %1</source>
        <extracomment>Read aloud: %1 is the right value in words (&quot;root 3 over 2&quot;).</extracomment>
        <translation>Wrong, the answer is %1</translation>
    </message>
    <message>
        <source>。</source>
        <comment>between sentences</comment>
        <extracomment>Between two sentences read aloud.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>読めない答えです。%1 のように書いてください</source>
        <extracomment>The help after an answer that cannot be read; %1 lists ways of writing one (&quot;√3/2, root3/2, -1/2, none&quot;), shown or read aloud.</extracomment>
        <translation>Cannot read this answer. Write it like %1</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between examples</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>ルート3/2</source>
        <extracomment>An answer as typed with the word for the root, in the help.</extracomment>
        <translation>root 3/2</translation>
    </message>
    <message>
        <source>なし</source>
        <extracomment>The undefined tangent as typed, in the help.</extracomment>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>PracticeSettings</name>
    <message>
        <source>amberlin: %1: %2: %3。既定の値を使います</source>
        <extracomment>%1 is the settings file, %2 the key, %3 what is wrong with it.</extracomment>
        <translation>amberlin: %1: %2: %3; the default holds</translation>
    </message>
    <message>
        <source>「%1」は true でも false でもありません</source>
        <translation>&quot;%1&quot; is not true or false</translation>
    </message>
    <message>
        <source>「%1」は %2 のどれでもありません</source>
        <translation>&quot;%1&quot; is not one of %2</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the words of the sets of angles, in a message.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>QtTranslations</name>
    <message>
        <source>amberlin: %1 を読み込めません。Qt のボタンやメニューは英語のままです
</source>
        <translation>amberlin: %1: cannot be loaded; Qt&apos;s own buttons and menus stay in English
</translation>
    </message>
</context>
<context>
    <name>QuitFlow</name>
    <message>
        <source>終了してよろしいですか？</source>
        <translation>Quit?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation>Confirm quit</translation>
    </message>
</context>
<context>
    <name>ReadoutPanel</name>
    <message>
        <source>%1、非表示</source>
        <extracomment>A value label&apos;s accessible name while the values are hidden.</extracomment>
        <translation>%1, hidden</translation>
    </message>
    <message>
        <source>%1 %2、%3</source>
        <extracomment>A value label&apos;s accessible name: the value&apos;s name, its decimal and its exact form, in words.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A value label&apos;s accessible name: the value&apos;s name and the value, in words.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SavedChoices</name>
    <message>
        <source>amberlin: %1: %2。ラベルは表示しないで始めます</source>
        <extracomment>%1 is the file, %2 what is wrong with it; the figure starts without its labels.</extracomment>
        <translation>amberlin: %1: %2; the labels are off</translation>
    </message>
    <message>
        <source>amberlin: %1: フォルダーを作れません。ラベルを表示するかどうかは記録されません</source>
        <translation>amberlin: %1: its folder cannot be made; the choice of labels is not kept</translation>
    </message>
    <message>
        <source>amberlin: %1: 書き込めません（%2）。ラベルを表示するかどうかは記録されません</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>amberlin: %1: cannot be written (%2); the choice of labels is not kept</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>%1 バイトより大きいファイルです</source>
        <extracomment>Follows the file&apos;s name, as every reason here does.</extracomment>
        <translation>is larger than %1 bytes</translation>
    </message>
    <message>
        <source>開けません（%1）</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>どんなファイルか調べられません（%1）</source>
        <translation>cannot be examined (%1)</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>読めません（%1）</source>
        <translation>cannot be read (%1)</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>マイナス</source>
        <extracomment>Spoken: a minus sign on its own, in a text of no known form.</extracomment>
        <translation>minus</translation>
    </message>
    <message>
        <source>ルート%1</source>
        <extracomment>Spoken: the square root of %1.</extracomment>
        <translation>root %1</translation>
    </message>
    <message>
        <source>プラス</source>
        <extracomment>Spoken: a plus sign on its own, in a text of no known form.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>ルート</source>
        <extracomment>Spoken: a root sign in a text of no known form, joined straight on to what comes before and after it: add blanks around it if the words need them.</extracomment>
        <translation> root </translation>
    </message>
    <message>
        <source>わる</source>
        <extracomment>Spoken: a slash, read as a division, in a text of no known form.</extracomment>
        <translation>divided by</translation>
    </message>
    <message>
        <source>定義されない</source>
        <extracomment>The value of the tangent at 90 and 270 degrees, spoken and written out (the graph window&apos;s reading).</extracomment>
        <translation>undefined</translation>
    </message>
    <message>
        <source>%1分の %2</source>
        <extracomment>Spoken: the whole sum %2 over %1.</extracomment>
        <translation>%2, all over %1</translation>
    </message>
    <message>
        <source>%1分の%2</source>
        <extracomment>Spoken: the fraction %2 over %1.</extracomment>
        <translation>%2 over %1</translation>
    </message>
    <message>
        <source>0 ラジアン</source>
        <extracomment>Spoken: an angle of zero radians.</extracomment>
        <translation>0 radians</translation>
    </message>
    <message>
        <source>%1パイ ラジアン</source>
        <extracomment>Spoken: an angle of %1 times pi radians.</extracomment>
        <translation>%1 pi radians</translation>
    </message>
    <message>
        <source>%1分の%2パイ ラジアン</source>
        <extracomment>Spoken: an angle of %2 pi over %1 radians.</extracomment>
        <translation>%2 pi over %1 radians</translation>
    </message>
    <message>
        <source>マイナス %1</source>
        <extracomment>Spoken: a negative value, angle or term; %1 is the rest, in words.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>%1 プラス %2</source>
        <extracomment>Spoken: a sum of two terms.</extracomment>
        <translation>%1 plus %2</translation>
    </message>
    <message>
        <source>%1 マイナス %2</source>
        <extracomment>Spoken: a difference of two terms.</extracomment>
        <translation>%1 minus %2</translation>
    </message>
    <message>
        <source>マイナス %1分の %2</source>
        <extracomment>Spoken: minus the whole fraction of the sum %2 over %1.</extracomment>
        <translation>minus, %2, all over %1</translation>
    </message>
    <message numerus="yes">
        <source>%n度</source>
        <extracomment>Spoken: an angle of %n degrees.</extracomment>
        <translation>
            <numerusform>%n degree</numerusform>
            <numerusform>%n degrees</numerusform>
        </translation>
    </message>
    <message>
        <source>パイ ラジアン</source>
        <extracomment>Spoken: an angle of pi radians.</extracomment>
        <translation>pi radians</translation>
    </message>
    <message>
        <source>%1分のパイ ラジアン</source>
        <extracomment>Spoken: an angle of pi over %1 radians.</extracomment>
        <translation>pi over %1 radians</translation>
    </message>
    <message>
        <source>パイ</source>
        <extracomment>Spoken: the number pi on its own.</extracomment>
        <translation>pi</translation>
    </message>
    <message>
        <source>%1パイ</source>
        <extracomment>Spoken: %1 times pi.</extracomment>
        <translation>%1 pi</translation>
    </message>
    <message>
        <source>シータ</source>
        <extracomment>Spoken: the angle theta on its own, in a graph&apos;s formula.</extracomment>
        <translation>theta</translation>
    </message>
    <message>
        <source>%1シータ</source>
        <extracomment>Spoken: %1 times the angle theta, in a graph&apos;s formula.</extracomment>
        <translation>%1 theta</translation>
    </message>
</context>
<context>
    <name>SumPanel</name>
    <message>
        <source>p、サインの係数</source>
        <translation>p, the sine&apos;s coefficient</translation>
    </message>
    <message>
        <source>q、コサインの係数</source>
        <translation>q, the cosine&apos;s coefficient</translation>
    </message>
    <message>
        <source>「%1」は %2 の値として読めません</source>
        <translation>“%1” cannot be read as a value of %2</translation>
    </message>
    <message>
        <source>%1 は −10 から 10 までです</source>
        <translation>%1 is from −10 to 10</translation>
    </message>
    <message>
        <source>p と q の両方を 0 にはできません</source>
        <translation>p and q cannot both be 0</translation>
    </message>
</context>
<context>
    <name>TeacherSettings</name>
    <message>
        <source>テキストではありません</source>
        <translation>is not text</translation>
    </message>
    <message>
        <source>UTF-8 のテキストではありません</source>
        <translation>is not UTF-8 text</translation>
    </message>
    <message>
        <source>%1（「%2」）</source>
        <extracomment>%1 is what is wrong with a line of a settings file, %2 that line as written.</extracomment>
        <translation>%1 (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>%1 行目ではキーが %2 と書かれています</source>
        <extracomment>%1 is a line&apos;s number, %2 the key as that line writes it.</extracomment>
        <translation>line %1 spells the key as %2</translation>
    </message>
    <message>
        <source>キーが二度以上設定されています</source>
        <translation>the key is set more than once</translation>
    </message>
    <message>
        <source>値がテキストではありません</source>
        <translation>the value is not text</translation>
    </message>
    <message>
        <source>%1 行目の %2 はこのプログラムの知らないキーです</source>
        <extracomment>%1 is a line&apos;s number, %2 a key of a settings file as Qt reads it (section/key).</extracomment>
        <translation>line %1: %2 is no key this program knows</translation>
    </message>
    <message>
        <source>amberlin: %1: %2。先生の設定が直されるか取り除かれるまで、どのパスワードでも値は表示できず、練習の答えも出ません</source>
        <extracomment>%1 is a system-wide settings file, %2 what is wrong with it (its line and word).</extracomment>
        <translation>amberlin: %1: %2; no password shows the values and practice shows no answers until the teacher&apos;s settings are mended or removed</translation>
    </message>
</context>
<context>
    <name>TurnText</name>
    <message>
        <source>360° × %1</source>
        <extracomment>The whole turns beside the angle&apos;s arc: %1 is their count, 2 or more.</extracomment>
        <translation>%1 × 360°</translation>
    </message>
</context>
<context>
    <name>ValueTable</name>
    <message>
        <source>弧度法</source>
        <extracomment>The table&apos;s row of the angles in radians.</extracomment>
        <translation>radians</translation>
    </message>
</context>
<context>
    <name>WaveMarks</name>
    <message>
        <source>円の角 %1</source>
        <extracomment>Under the circle: the angle its arm is turned to, bθ + c, as a formula (%1).</extracomment>
        <translation>circle&apos;s angle %1</translation>
    </message>
    <message>
        <source>θ 方向に %1</source>
        <extracomment>The arrow from a sine peak to the cosine&apos;s peak: how far along the θ axis it moves.</extracomment>
        <translation>%1 along θ</translation>
    </message>
</context>
<context>
    <name>WaveOptions</name>
    <message>
        <source>--%1 は --graph と一緒にだけ使えます。</source>
        <translation>--%1 is used only with --graph.</translation>
    </message>
    <message>
        <source>--c: &apos;%1&apos; は数でも、π/3 のような π の倍数でもありません。</source>
        <translation>--c: &apos;%1&apos; is neither a number nor a multiple of pi such as π/3.</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; は数でも分数でもありません。</source>
        <translation>--%1: &apos;%2&apos; is not a number or a fraction.</translation>
    </message>
    <message>
        <source>--%1: %1 を 0 にはできません。</source>
        <extracomment>%1 is the parameter, a or b: both its option and its letter in the formula.</extracomment>
        <translation>--%1: %1 cannot be 0.</translation>
    </message>
    <message>
        <source>--b: &apos;%1&apos; は範囲外です（大きさは 0.1 から 10 まで）。</source>
        <translation>--b: &apos;%1&apos; is out of range (its size from 0.1 to 10).</translation>
    </message>
    <message>
        <source>--c: &apos;%1&apos; は範囲外です（-4π から 4π まで）。</source>
        <translation>--c: &apos;%1&apos; is out of range (-4π to 4π).</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; は範囲外です（-10 から 10 まで）。</source>
        <translation>--%1: &apos;%2&apos; is out of range (-10 to 10).</translation>
    </message>
    <message>
        <source>--with: &apos;%1&apos; という関数はありません（sin、cos、tan のどれか）。</source>
        <translation>--with: unknown function &apos;%1&apos; (sin, cos or tan).</translation>
    </message>
    <message>
        <source>--graph か --sheet graph と一緒に使います。y = a·f(bθ+c)+d の a: 数か分数（2、-0.5、1/2）で、0 以外の -10 から 10 まで。指定しなければ 1。</source>
        <translation>With --graph or --sheet graph, a of y = a·f(bθ+c)+d: a number or a fraction (2, -0.5, 1/2), not 0, from -10 to 10; 1 if not given.</translation>
    </message>
    <message>
        <source>--graph か --sheet graph と一緒に使います。b: 数か分数で、大きさが 0.1 から 10 まで。指定しなければ 1。</source>
        <translation>With --graph or --sheet graph, b: a number or a fraction whose size is from 0.1 to 10; 1 if not given.</translation>
    </message>
    <message>
        <source>--graph か --sheet graph と一緒に使います。c（ラジアン）: 数か π の倍数（π/3、-2pi/3）で、-4π から 4π まで。指定しなければ 0。マイナスで始まる値は --c=-π/3 または --c -π/3 と書けます。</source>
        <translation>With --graph or --sheet graph, c in radians: a number, or a multiple of pi (π/3, -2pi/3), from -4π to 4π; 0 if not given. A value with a leading minus may be given as --c=-π/3 or --c -π/3.</translation>
    </message>
    <message>
        <source>--graph か --sheet graph と一緒に使います。d: 数か分数で、-10 から 10 まで。指定しなければ 0。</source>
        <translation>With --graph or --sheet graph, d: a number or a fraction from -10 to 10; 0 if not given.</translation>
    </message>
    <message>
        <source>--graph と一緒に使います。選んだ関数と並べて描くほかの関数: sin、cos、tan のどれか。いくつかならコンマで区切ります（cos,tan）。</source>
        <translation>With --graph, other functions drawn beside the chosen one: sin, cos or tan, several parted by commas (cos,tan).</translation>
    </message>
    <message>
        <source>--keep: &apos;%1&apos; という関数はありません（sin、cos、tan のどれか）。</source>
        <translation>--keep: unknown function &apos;%1&apos; (sin, cos or tan).</translation>
    </message>
    <message>
        <source>--keep: &apos;%1&apos; は a,b,c,d の形の曲線ではありません（例: 2,1,π/3,0）。</source>
        <extracomment>%1 is one curve of --keep as it was given.</extracomment>
        <translation>--keep: &apos;%1&apos; is not a curve written a,b,c,d (such as 2,1,π/3,0).</translation>
    </message>
    <message>
        <source>--keep: &apos;%1&apos; の %2 は 0 か範囲外です。</source>
        <extracomment>%1 is one curve of --keep, %2 the letter of its parameter that cannot be taken.</extracomment>
        <translation>--keep: in &apos;%1&apos;, %2 is 0 or out of range.</translation>
    </message>
    <message>
        <source>--graph と一緒に使います。--with の関数を式で動かさずに、もとのまま描きます。</source>
        <translation>With --graph: draws the functions of --with plain, not moved with the formula.</translation>
    </message>
    <message>
        <source>--graph と一緒に使います。グラフに残して細い線で描く曲線（4 本まで）: 一本ずつ a,b,c,d を書き、セミコロンで区切ります（&quot;2;1,2&quot; は y = 2 sin θ と y = sin 2θ）。省いた値は a = b = 1、c = d = 0。ほかの関数は cos:1,1,π/2 のように書きます。</source>
        <translation>With --graph: curves kept on the graph, drawn as thin lines (up to 4): each written a,b,c,d, separated by semicolons (&quot;2;1,2&quot; is y = 2 sin θ and y = sin 2θ). Values left out are a = b = 1, c = d = 0. Another function is written as cos:1,1,π/2.</translation>
    </message>
    <message>
        <source>--keep: 残せる曲線は %1 本までです。</source>
        <translation>--keep: at most %1 curves can be kept.</translation>
    </message>
    <message>
        <source>--keep: &apos;%1&apos; と同じ曲線がもう一本あります。</source>
        <translation>--keep: &apos;%1&apos; is a curve kept already.</translation>
    </message>
    <message>
        <source>--compose と --%1 は一緒に使えません。</source>
        <translation>--compose and --%1 cannot be used together.</translation>
    </message>
    <message>
        <source>--compose: &apos;%1&apos; はコンマで区切った二つの数 P,Q ではありません（1,√3 など）。</source>
        <translation>--compose: &apos;%1&apos; is not two numbers P,Q separated by a comma (such as 1,√3).</translation>
    </message>
    <message>
        <source>--compose: %1 の &apos;%2&apos; は数として読めません。</source>
        <extracomment>%1 is p or q, %2 what was given for it.</extracomment>
        <translation>--compose: &apos;%2&apos; for %1 is not a number.</translation>
    </message>
    <message>
        <source>--compose: %1 の &apos;%2&apos; は範囲外です（-10 から 10 まで）。</source>
        <translation>--compose: &apos;%2&apos; for %1 is out of range (-10 to 10).</translation>
    </message>
    <message>
        <source>--compose: p と q の両方を 0 にはできません。</source>
        <translation>--compose: p and q cannot both be 0.</translation>
    </message>
    <message>
        <source>--graph と一緒に使います。三角関数の合成: y = p sin θ + q cos θ を r sin(θ + α) にして描きます。P,Q はコンマで区切った二つの数（1,√3、3,4、-1,2√3）で、-10 から 10 まで、両方 0 にはできません。</source>
        <translation>With --graph, combining sine and cosine: draws y = p sin θ + q cos θ as r sin(θ + α). P,Q are two numbers separated by a comma (1,√3, 3,4, -1,2√3), from -10 to 10, not both 0.</translation>
    </message>
</context>
<context>
    <name>WavePanel</name>
    <message>
        <source>a、縦の倍率</source>
        <translation>a, vertical stretch</translation>
    </message>
    <message>
        <source>b、θ の倍率</source>
        <translation>b, multiplier of θ</translation>
    </message>
    <message>
        <source>c、角に足す数、ラジアン</source>
        <translation>c, added to the angle, in radians</translation>
    </message>
    <message>
        <source>d、上下の移動</source>
        <translation>d, vertical shift</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>重ねる:</source>
        <translation>Together:</translation>
    </message>
    <message>
        <source>%1 を重ねる</source>
        <translation>Draw %1 together</translation>
    </message>
    <message>
        <source>%1 を 0 にはできません</source>
        <translation>%1 cannot be 0</translation>
    </message>
    <message>
        <source>a は −10 から 10 まで (0 を除く) です</source>
        <translation>a must be from −10 to 10, not 0</translation>
    </message>
    <message>
        <source>b の大きさは 0.1 から 10 までです</source>
        <translation>The size of b must be from 0.1 to 10</translation>
    </message>
    <message>
        <source>c は −4π から 4π までです</source>
        <translation>c must be from −4π to 4π</translation>
    </message>
    <message>
        <source>d は −10 から 10 までです</source>
        <translation>d must be from −10 to 10</translation>
    </message>
    <message>
        <source>「%1」は %2 の値として読めません</source>
        <translation>Cannot read “%1” as a value of %2</translation>
    </message>
    <message>
        <source>グラフの式、y イコール a エフ カッコ b シータ プラス c カッコトジ プラス d</source>
        <translation>Graph formula, y equals a f of b theta plus c, plus d</translation>
    </message>
    <message>
        <source>元に戻す、式を y イコール エフ シータ に戻す</source>
        <translation>Reset, the formula back to y equals f of theta</translation>
    </message>
    <message>
        <source>重ねる関数を、式で動かさずにもとのまま描きます</source>
        <translation>Draws the functions alongside plain, not moved with the formula</translation>
    </message>
    <message>
        <source>重ねる関数を動かさない</source>
        <translation>Alongside unshifted</translation>
    </message>
    <message>
        <source>重ねる関数を動かさない、式で動かさずにもとのまま描く</source>
        <translation>Alongside unshifted, draws the functions alongside plain, not moved with the formula</translation>
    </message>
    <message>
        <source>合成</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>三角関数の合成: y = p sin θ + q cos θ を r sin(θ + α) にする</source>
        <translation>Combining sine and cosine: y = p sin θ + q cos θ as r sin(θ + α)</translation>
    </message>
    <message>
        <source>合成、y イコール p サイン シータ プラス q コサイン シータ</source>
        <translation>Combine, y equals p sine theta plus q cosine theta</translation>
    </message>
</context>
<context>
    <name>WaveText</name>
    <message>
        <source>周期 %1</source>
        <extracomment>A mark on the graph: the length of one period of the curve.</extracomment>
        <translation>period %1</translation>
    </message>
    <message>
        <source>振幅 %1</source>
        <extracomment>A mark on the graph: the height of the curve&apos;s peaks above its midline.</extracomment>
        <translation>amplitude %1</translation>
    </message>
    <message>
        <source>θ 方向に %1</source>
        <extracomment>A mark on the graph: how far the curve has moved along the θ axis.</extracomment>
        <translation>shift %1</translation>
    </message>
</context>
<context>
    <name>WindowPlacement</name>
    <message>
        <source>amberlin: %1: %2。ウィンドウは最初の大きさと位置で開きます</source>
        <extracomment>%1 is the file, %2 what is wrong with it.</extracomment>
        <translation>amberlin: %1: %2; the window opens at its first size and place</translation>
    </message>
    <message>
        <source>amberlin: %1: フォルダーを作れません。ウィンドウの位置は記録されません</source>
        <translation>amberlin: %1: its folder cannot be made; the window&apos;s place is not kept</translation>
    </message>
    <message>
        <source>amberlin: %1: 書き込めません（%2）。ウィンドウの位置は記録されません</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>amberlin: %1: cannot be written (%2); the window&apos;s place is not kept</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>三角関数の作図</source>
        <extracomment>The worksheet&apos;s title when the teacher gives none.</extracomment>
        <translation>Trigonometric constructions</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The page number under a worksheet of more than one page.</extracomment>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>三角比の表</source>
        <extracomment>The title of the table of values when the teacher gives none.</extracomment>
        <translation>Table of trigonometric values</translation>
    </message>
    <message>
        <source>%1（解答）</source>
        <extracomment>The title on the key&apos;s pages, and the name of a key&apos;s own file: %1 is the sheet&apos;s.</extracomment>
        <translation>%1 (key)</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;月&#x3000;&#x3000;日</source>
        <extracomment>The date left blank at the top right of a worksheet, for the student.</extracomment>
        <translation>Date: ____________</translation>
    </message>
    <message>
        <source>年&#x3000;組&#x3000;番&#x3000;氏名</source>
        <translation>Class / No. / Name</translation>
    </message>
    <message>
        <source>三角関数のグラフ</source>
        <extracomment>The title of the graph paper when the teacher gives none.</extracomment>
        <translation>Trigonometric graphs</translation>
    </message>
</context>
<context>
    <name>WorksheetChoices</name>
    <message>
        <source>数学I：0°〜180° の特別な角</source>
        <extracomment>A preset of angles: the special angles from 0° to 180° of the first-year course.</extracomment>
        <translation>Special angles from 0° to 180°</translation>
    </message>
    <message>
        <source>一周の特別な角</source>
        <extracomment>A preset of angles: the special angles of one whole turn.</extracomment>
        <translation>Special angles of one turn</translation>
    </message>
    <message>
        <source>15° ごと</source>
        <extracomment>A preset of angles: every multiple of 15° in one turn.</extracomment>
        <translation>Every 15°</translation>
    </message>
    <message>
        <source>ラジアン：0〜π</source>
        <extracomment>A preset of angles: the special angles from 0 to π, written in radians.</extracomment>
        <translation>Radians from 0 to π</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数の度数でも、π/6 のような π の倍数でもありません。</source>
        <translation>&apos;%1&apos; is neither a whole number of degrees nor a multiple of pi such as π/6.</translation>
    </message>
    <message>
        <source>%1 は範囲外です（%2 から %3 まで）。</source>
        <translation>%1 is out of range (%2 to %3).</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>弧度法の行を付ける(&amp;R)</source>
        <translation>Add a row of &amp;radians</translation>
    </message>
    <message>
        <source>図にラベルを描く(&amp;L)</source>
        <translation>&amp;Labels on the figures</translation>
    </message>
    <message>
        <source>白黒(&amp;M)</source>
        <translation>&amp;Black and white</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>プリント作成</source>
        <translation>Make a worksheet</translation>
    </message>
    <message>
        <source>作図</source>
        <extracomment>The kind of worksheet: figures with boxes for their values.</extracomment>
        <translation>Figures</translation>
    </message>
    <message>
        <source>値の表</source>
        <extracomment>The kind of worksheet: the table of values.</extracomment>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>（入力したとおり）</source>
        <extracomment>The first entry of the presets: the angles stay as typed.</extracomment>
        <translation>(as typed)</translation>
    </message>
    <message>
        <source>付けない</source>
        <translation>None</translation>
    </message>
    <message>
        <source>解答だけを作る</source>
        <translation>The key alone</translation>
    </message>
    <message>
        <source>問題の後のページに付ける</source>
        <translation>On pages after the sheet</translation>
    </message>
    <message>
        <source>1ページ目のプレビュー</source>
        <translation>Preview of the first page</translation>
    </message>
    <message>
        <source>種類(&amp;D)</source>
        <translation>Kin&amp;d</translation>
    </message>
    <message>
        <source>角度の例(&amp;E)</source>
        <translation>&amp;Example angles</translation>
    </message>
    <message>
        <source>角度(&amp;A)</source>
        <translation>&amp;Angles</translation>
    </message>
    <message>
        <source>作図(&amp;F)</source>
        <translation>&amp;Function</translation>
    </message>
    <message>
        <source>解答(&amp;K)</source>
        <translation>&amp;Key</translation>
    </message>
    <message>
        <source>題名(&amp;T)</source>
        <translation>&amp;Title</translation>
    </message>
    <message>
        <source>線の太さ(&amp;W)</source>
        <translation>Line &amp;width</translation>
    </message>
    <message>
        <source>角度を直すと、ここに見本が出ます。</source>
        <extracomment>In the preview while an angle is refused: nothing is drawn.</extracomment>
        <translation>Mend the angles and the first page shows here.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; に書き込めません: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>Cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>プリントの保存</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>印刷できません。
%1</source>
        <translation>Cannot print.
%1</translation>
    </message>
    <message>
        <source>プリントの印刷</source>
        <translation>Print the worksheet</translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation>The worksheet could not be printed.</translation>
    </message>
    <message>
        <source>数値が隠れているあいだは解答を作れません</source>
        <translation>No key while the values are hidden</translation>
    </message>
    <message>
        <source>図に三角形を描く(&amp;G)</source>
        <translation>Special trian&amp;gles on the figures</translation>
    </message>
    <message>
        <source>グラフ用紙</source>
        <extracomment>The kind of worksheet: empty axes for a wave, for the student to plot.</extracomment>
        <translation>Graph paper</translation>
    </message>
    <message>
        <source>波(&amp;V)</source>
        <extracomment>The row of graph paper&apos;s wave, y = a·f(bθ + c) + d: its boxes a, b, c and d.</extracomment>
        <translation>Wa&amp;ve</translation>
    </message>
    <message>
        <source>波の値を直すと、ここに見本が出ます。</source>
        <extracomment>In the preview while a wave&apos;s value is refused: nothing is drawn.</extracomment>
        <translation>Mend the wave&apos;s values and the first page shows here.</translation>
    </message>
    <message>
        <source>別のファイルに作る</source>
        <translation>In a file of its own</translation>
    </message>
    <message>
        <source>解答は、保存するファイルの名前に「（解答）」を付けて、同じフォルダーに保存します。</source>
        <extracomment>Under the choice of the key, when it has a file of its own.</extracomment>
        <translation>The key is saved in the same folder, under the sheet&apos;s name followed by &quot; (key)&quot;.</translation>
    </message>
    <message>
        <source>「%1」はすでにあります。置き換えますか?</source>
        <extracomment>%1 is the key&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; already exists. Replace it?</translation>
    </message>
</context>
</TS>
