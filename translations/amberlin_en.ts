<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Commands</name>
    <message>
        <source>0に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示/非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図のコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図の保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縮小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元の大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全画面の終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>amberlin: ディスプレイが見つかりません。DISPLAY も WAYLAND_DISPLAY も設定されていません / no display found: neither DISPLAY nor WAYLAND_DISPLAY is set
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>amberlin: ディスプレイを開けません。DISPLAY、WAYLAND_DISPLAY、QT_QPA_PLATFORM を確かめてください / cannot open a display: check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message>
        <source>%1 %2°</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigureOutput</name>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG 図形 (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 画像・白黒 (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG 図形・白黒 (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図の保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は既にあります。置き換えますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigurePrinter</name>
    <message>
        <source>%1&#x3000;θ = %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図の印刷</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Function</name>
    <message>
        <source>正弦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin(正弦)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin、正弦、サインの作図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sinθ =、正弦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正弦の作図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正弦 sinθ の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余弦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos(余弦)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cos、余弦、コサインの作図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosθ =、余弦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余弦の作図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余弦 cosθ の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan(正接)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tan、正接、タンジェントの作図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tanθ =、正接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正接の作図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正接 tanθ の値</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphHeader</name>
    <message>
        <source>θ = %1° %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphKeys</name>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphSpeech</name>
    <message>
        <source>サイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コサイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タンジェント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のグラフ、角度 %2、%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、%1から %2までをたどる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>実寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実寸（θ軸の1ラジアンを円の半径と同じ長さに）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のグラフ、θ = %2°</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Labels</name>
    <message>
        <source>P(cos θ, sin θ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan θ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin θ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos θ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Amberlin 三角関数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了してよろしいですか？</source>
        <translation>Quit?</translation>
    </message>
    <message>
        <source>終了の確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転、角度の回転を始める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止、角度の回転を止める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｶｰｿﾙ形状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｶｰｿﾙ形状、補助線の形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常、補助線なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平線、水平の補助線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直線、垂直の補助線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十字線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十字線、十字の補助線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>関数の選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作図領域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角関数の値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sinθ =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosθ =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tanθ =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示/非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示 非表示、数値の表示の切り替え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θ=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θ=、角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度、度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°、度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度の調節</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0に戻す、角度を0に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ、三角関数のグラフを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラベル、図に記号と値を書き込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べる、二つのウィンドウを画面に並べる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習、角度を見て値を答える</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図の上で右クリック：補助線切替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示中の関数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作のヒント</source>
        <translation type="unfinished"></translation>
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
        <source>答えを書いてから Enter を押してください。</source>
        <translation>Type an answer, then press Enter</translation>
    </message>
    <message>
        <source>読めない答えです。√3/2、ルート3/2、-1/2、なし のように書いてください。</source>
        <translation>Cannot read this answer. Write it like √3/2, root 3/2, -1/2 or ×</translation>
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
        <source>Enter で次の問題へ進みます。</source>
        <translation>Press Enter for the next question</translation>
    </message>
    <message>
        <source>正解</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>練習の結果</source>
        <translation>Practice results</translation>
    </message>
    <message>
        <source>練習の問題に答えている間は使えません</source>
        <translation>Not available while a practice question is open</translation>
    </message>
    <message>
        <source>θ = %1。%2 の値は？</source>
        <extracomment>Read aloud: %1 is the angle in words (&quot;30 degrees&quot;), %2 the function (&quot;sin θ&quot;).</extracomment>
        <translation>θ = %1. What is %2?</translation>
    </message>
    <message>
        <source>×、ちがいます。もう一度どうぞ</source>
        <translation>Wrong, try again</translation>
    </message>
    <message>
        <source>○、正解</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>×、答えは %1</source>
        <extracomment>%1 is the right value in words (&quot;root 3 over 2&quot;).</extracomment>
        <translation>Wrong, the answer is %1</translation>
    </message>
    <message>
        <source>×、不正解</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>。</source>
        <extracomment>Joins the sentences of the news read aloud after Enter or 「答え」.</extracomment>
        <translation>. </translation>
    </message>
    <message numerus="yes">
        <source>%n度</source>
        <extracomment>One of the angles missed in the round, listed in the score&apos;s box.</extracomment>
        <translation>
            <numerusform>%n degree</numerusform>
            <numerusform>%n degrees</numerusform>
        </translation>
    </message>
    <message>
        <source>%1問中 %2問正解
全問正解です。

もう一度練習しますか？</source>
        <extracomment>The score: %1 questions, %2 of them answered right, every one of them.</extracomment>
        <translation>%2 of %1 right
Every one right!

Another round?</translation>
    </message>
    <message>
        <source>%1問中 %2問正解
まちがえた角度：%3

まちがえた角度から、もう一度練習しますか？</source>
        <extracomment>The score: %1 questions, %2 of them answered right; %3 lists the missed angles.</extracomment>
        <translation>%2 of %1 right
Missed: %3

Another round, starting with the missed angles?</translation>
    </message>
    <message>
        <source>、</source>
        <extracomment>Between the missed angles in the score&apos;s box.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1。練習の問題に答えている間は、角度を変えられません</source>
        <extracomment>The drawing area&apos;s description (%1) while a question is open.</extracomment>
        <translation>%1. The angle cannot change while a practice question is open</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>answer news</comment>
        <extracomment>Read aloud: a function (&quot;sin θ&quot;), then what became of its answer (&quot;○、正解&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <comment>question and state</comment>
        <extracomment>Read aloud: the question (%1), then what became of its answer (%2).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1。%2</source>
        <comment>news and question</comment>
        <extracomment>Read aloud: the news of the last Enter (%1), then the question (%2).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>QtTranslations</name>
    <message>
        <source>amberlin: %1 を読み込めません。Qt のボタンやメニューは英語のままです
</source>
        <translation type="unfinished"></translation>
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
    <name>SpokenText</name>
    <message>
        <source>マイナス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルート%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プラス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>わる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定義されない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1分の %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1分の%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マイナス %1度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 ラジアン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1パイ ラジアン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1分の%2パイ ラジアン</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TurnText</name>
    <message>
        <source>%1 = %2%3回転</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveMarks</name>
    <message>
        <source>円の角 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θ 方向に %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WavePanel</name>
    <message>
        <source>a、縦の倍率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b、θ の倍率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c、角に足す数、ラジアン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d、上下の移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフの式 y = a・f(bθ + c) + d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>式を y = f(θ) に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重ねる:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を重ねる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を 0 にはできません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a は −10 から 10 まで (0 を除く) です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b の大きさは 0.1 から 10 までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c は −4π から 4π までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d は −10 から 10 までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は %2 の値として読めません</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveText</name>
    <message>
        <source>周期 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振幅 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θ 方向に %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>なし</source>
        <extracomment>Written in the key&apos;s box of an undefined tangent.</extracomment>
        <translation>undefined</translation>
    </message>
    <message>
        <source>三角関数の作図</source>
        <extracomment>The worksheet&apos;s title when the teacher gives none.</extracomment>
        <translation>Trigonometric constructions</translation>
    </message>
    <message>
        <source>名前</source>
        <extracomment>Before the line where the student writes their name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The page number under a worksheet of more than one page.</extracomment>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>
