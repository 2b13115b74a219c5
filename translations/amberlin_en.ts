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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受け付けられません、角度 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスワードが違います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>補助線なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十字の補助線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直の補助線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平の補助線</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>%1 の答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答え、正しい値を見る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答えを書いてから Enter を押してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めない答えです。√3/2、ルート3/2、-1/2、なし のように書いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次へ、次の問題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter で次の問題へ進みます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1問中 %2問正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全問正解です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もう一度練習しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがえた角度：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>まちがえた角度から、もう一度練習しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習の結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>練習の問題に答えている間は使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。練習の問題に答えている間は、角度を変えられません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θ = %1。%2 の値は？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×、ちがいます。もう一度どうぞ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>○、正解</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×、答えは %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>×、不正解</source>
        <translation type="unfinished"></translation>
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
        <source>、非表示</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三角関数の作図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
