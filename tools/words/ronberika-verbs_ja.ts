<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>「%1」というオプションはありません。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>次のオプションはありません: %1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>「%1」のあとに値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>「%1」には値を付けられません。</translation>
    </message>
</context>
<context>
    <name>QXmlStream</name>
    <message>
        <source>Premature end of document.</source>
        <translation>文書が途中で終わっています。</translation>
    </message>
    <message>
        <source>Invalid document.</source>
        <translation>正しい文書ではありません。</translation>
    </message>
    <message>
        <source>Extra content at end of document.</source>
        <translation>文書の終わりのあとに余計な内容があります。</translation>
    </message>
    <message>
        <source>Start tag expected.</source>
        <translation>開始タグがあるはずです。</translation>
    </message>
    <message>
        <source>Opening and ending tag mismatch.</source>
        <translation>開始タグと終了タグが合っていません。</translation>
    </message>
    <message>
        <source>Encountered incorrectly encoded content.</source>
        <translation>正しく符号化されていない内容があります。</translation>
    </message>
    <message>
        <source>Invalid XML character.</source>
        <translation>XML に使えない文字があります。</translation>
    </message>
    <message>
        <source>Invalid XML name.</source>
        <translation>XML の名前として正しくありません。</translation>
    </message>
    <message>
        <source>Unexpected &apos;%1&apos;.</source>
        <translation>ここに「%1」があるはずはありません。</translation>
    </message>
    <message>
        <source>Expected %1, but got &apos;%2&apos;.</source>
        <translation>%1 があるはずですが、「%2」があります。</translation>
    </message>
    <message>
        <source>Expected character data.</source>
        <translation>文字データがあるはずです。</translation>
    </message>
    <message>
        <source>Entity &apos;%1&apos; not declared.</source>
        <translation>実体「%1」が宣言されていません。</translation>
    </message>
    <message>
        <source>Invalid entity value.</source>
        <translation>実体の値が正しくありません。</translation>
    </message>
    <message>
        <source>Attribute &apos;%1&apos; redefined.</source>
        <translation>属性「%1」が二度定義されています。</translation>
    </message>
    <message>
        <source>XML declaration not at start of document.</source>
        <translation>XML 宣言が文書の先頭にありません。</translation>
    </message>
</context>
<context>
    <name>ToolWords</name>
    <message>
        <source>Builds a verb data file from verbiste&apos;s tables, for the infinitives in LIST
(one a line, # comments, real letters or our notation) or --all of them.</source>
        <translation>verbiste の活用表から動詞データファイルを作ります。動詞は LIST に並べた
不定詞（1 行に 1 語、# 以降は注釈、アクサン付きの綴りでも表記法でも可）
か、--all なら全部です。</translation>
    </message>
    <message>
        <source>One line a verb: name, participles, auxiliary, gerund.</source>
        <translation>1 行に 1 語ずつ、名前、分詞、助動詞、ジェロンディフを表示します。</translation>
    </message>
    <message>
        <source>Every field of the named verbs (real letters or our notation) or record
numbers, or of every verb.</source>
        <translation>指定した動詞（アクサン付きの綴りでも表記法でも可）またはレコード番号の、
すべての欄を表示します。指定がなければ全部の動詞です。</translation>
    </message>
    <message>
        <source>Reports what would hurt a learner in a verb data file: faults (exit status 1)
and warnings about spaces a learner would have to type exactly so.</source>
        <translation>動詞データファイルの中で学習者がつまずくところを報告します。不具合（終了
ステータス 1）と、学習者がそのとおりに入力しなければならない空白についての
警告です。</translation>
    </message>
    <message>
        <source>Writes a handout to print: one self-contained HTML page (A4) of the conjugation
tables of the named verbs (or record numbers), or of every verb, in real letters.</source>
        <translation>印刷用の配布資料を書き出します。指定した動詞（またはレコード番号）、指定が
なければ全部の動詞の活用表を、アクサン付きの綴りで載せた一つの HTML ページ
（A4）です。</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1…%2 (%3 characters)</source>
        <translation>%1…%2（%3 文字）</translation>
    </message>
    <message>
        <source>; did you mean %1?</source>
        <translation>。もしかして %1 ですか？</translation>
    </message>
    <message>
        <source>; did you mean %1 or %2?</source>
        <translation>。もしかして %1 か %2 ですか？</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1: not found. Verbiste&apos;s French tables come with the Debian package verbiste (apt install verbiste); --tables names another folder that holds them.</source>
        <translation>%1: 見つかりません。verbiste のフランス語の活用表は Debian のパッケージ verbiste に入っています（apt install verbiste）。別のフォルダーにあるときは --tables で指定します。</translation>
    </message>
    <message>
        <source>template without an infinitive</source>
        <translation>不定詞のない活用型です</translation>
    </message>
    <message>
        <source>template name &quot;%1&quot; has no colon</source>
        <translation>活用型の名前「%1」にコロンがありません</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>more than %1 lines with text, far more than any list of verbs</source>
        <translation>文字のある行が %1 行を超えています。動詞のリストとしては多すぎます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than any verb&apos;s name (%2 characters at most)</source>
        <translation>「%1」は動詞の名前としては長すぎます（%2 文字まで）</translation>
    </message>
    <message>
        <source>expected %1 tab-separated columns, found %2</source>
        <translation>タブ区切りの列は %1 列のはずですが、%2 列あります</translation>
    </message>
    <message>
        <source>no such person &quot;%1&quot;</source>
        <translation>「%1」という人称はありません</translation>
    </message>
    <message>
        <source>no such form &quot;%1&quot;</source>
        <translation>「%1」という活用形はありません</translation>
    </message>
    <message>
        <source>%1: not in the verb tables</source>
        <translation>%1: verbiste の動詞表にありません</translation>
    </message>
    <message>
        <source>%1: template &quot;%2&quot; not in the conjugation tables</source>
        <translation>%1: 活用型「%2」が verbiste の活用表にありません</translation>
    </message>
    <message>
        <source>%1: does not end in &quot;%2&quot; as its template &quot;%3&quot; does</source>
        <translation>%1: 活用型「%3」の語尾「%2」で終わっていません</translation>
    </message>
    <message>
        <source>%1: field %2 (%3) &quot;%4&quot; %5</source>
        <translation>%1: 欄 %2（%3）の「%4」: %5</translation>
    </message>
    <message>
        <source>has a letter outside our notation</source>
        <translation>表記法にない文字が入っています</translation>
    </message>
    <message>
        <source>%1: field %2 (%3) &quot;%4&quot; is longer than 20 characters; stored as &quot;%5&quot;</source>
        <translation>%1: 欄 %2（%3）の「%4」は 20 文字を超えるので、「%5」として保存しました</translation>
    </message>
    <message>
        <source>%1: named %2 times in the list; written once</source>
        <translation>%1: リストに %2 回出てきます。書き込んだのは 1 回です</translation>
    </message>
    <message>
        <source>no verb to write</source>
        <translation>書き込む動詞がありません</translation>
    </message>
    <message>
        <source>record %1 (%2) %3: %4</source>
        <translation>レコード %1（%2）%3: %4</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 columns wide: the verb lists show %3, the rest is cut off</source>
        <translation>「%1」は幅が %2 桁あります。動詞のリストに表示されるのは %3 桁までで、残りは切れます</translation>
    </message>
    <message>
        <source>empty, but a form is expected</source>
        <translation>空欄ですが、活用形が入るはずです</translation>
    </message>
    <message>
        <source>holds NUL bytes</source>
        <translation>NUL バイトが入っています</translation>
    </message>
    <message>
        <source>holds bytes that are not CP932</source>
        <translation>CP932 ではないバイトが入っています</translation>
    </message>
    <message>
        <source>bytes after the text are not spaces: &quot;%1&quot; can never be typed</source>
        <translation>文字列のあとのバイトが空白ではありません。「%1」は学習者には入力できません</translation>
    </message>
    <message>
        <source>holds a character&apos;s second CP932 code (&quot;%1&quot;), which import and export turn into its usual one (&quot;%2&quot;)</source>
        <translation>CP932 の二つ目の符号で書かれた文字があります（「%1」）。import と export ではふつうの符号（「%2」）に変わります</translation>
    </message>
    <message>
        <source>starts with a space</source>
        <translation>空白で始まっています</translation>
    </message>
    <message>
        <source>holds two spaces in a row</source>
        <translation>空白が二つ続いています</translation>
    </message>
    <message>
        <source>has a space next to a comma; alternatives are written &quot;a,b&quot;</source>
        <translation>コンマの隣に空白があります。別の形は「a,b」のように書きます</translation>
    </message>
    <message>
        <source>holds %1, which a learner cannot type: forms are written in ASCII (e&apos; for é)</source>
        <translation>学習者が入力できない %1 が入っています。形は ASCII で書きます（é は e&apos;）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; fills all 20 characters, as a longer form stored cut does (typed whole it is judged right; the hint shows the first 20)</source>
        <translation>「%1」は 20 文字いっぱいで、もっと長い形が切れて保存されたときと同じです（全部入力すれば正解になり、ヒントには最初の 20 文字が出ます）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2: a spreadsheet&apos;s doing? (format its columns as text)</source>
        <translation>「%1」は%2。表計算ソフトで変わったのでは？（列の書式を文字列にしてください）</translation>
    </message>
    <message>
        <source>holds a double quote, which no verb has, as a quoted field read as text does</source>
        <translation>二重引用符を含んでいます（どの動詞にもない文字で、引用符で囲んだ欄を文字列として読むとこうなります）</translation>
    </message>
    <message>
        <source>starts as a formula does</source>
        <translation>数式のように始まっています</translation>
    </message>
    <message>
        <source>looks like a date, not a form</source>
        <translation>活用形ではなく日付のようです</translation>
    </message>
    <message>
        <source>looks like a time, not a form</source>
        <translation>活用形ではなく時刻のようです</translation>
    </message>
    <message>
        <source>holds a digit, which no French form has</source>
        <translation>フランス語の活用形にはない数字を含んでいます</translation>
    </message>
    <message>
        <source>the file is empty: no verbs</source>
        <translation>ファイルが空で、動詞がありません</translation>
    </message>
    <message>
        <source>%1 bytes is not a whole number of %2-byte records: the last holds only %3 bytes</source>
        <translation>%1 バイトは %2 バイトのレコードの整数倍ではありません。最後のレコードは %3 バイトしかありません</translation>
    </message>
    <message>
        <source>%1 records: more than %2, the most a 16-bit record count holds, as the format&apos;s readers keep it</source>
        <translation>レコードが %1 件あり、この形式を読むプログラムが使う 16 ビットのレコード数に収まる最大の %2 件を超えています</translation>
    </message>
    <message>
        <source>; ロンベリカ refuses a file of more than %1</source>
        <translation>。ロンベリカは %1 件を超えるファイルを読みません</translation>
    </message>
    <message>
        <source>not verb data: it holds tabs where a record&apos;s fields would be, as text has (a tab-separated file is for import; check tells what is wrong with a damaged data file)</source>
        <translation>動詞データではありません。レコードの欄があるはずのところに、テキストのようにタブがあります（タブ区切りのファイルは import で読み込みます。壊れたデータファイルのどこが悪いかは check で分かります）</translation>
    </message>
    <message>
        <source>not verb data: it holds line breaks where a record&apos;s fields would be, as text has (a tab-separated file is for import; check tells what is wrong with a damaged data file)</source>
        <translation>動詞データではありません。レコードの欄があるはずのところに、テキストのように改行があります（タブ区切りのファイルは import で読み込みます。壊れたデータファイルのどこが悪いかは check で分かります）</translation>
    </message>
    <message>
        <source>Usage: ronberika-verbs COMMAND [options] ...
Makes, examines and converts the verb data file &quot;fra_verb.dat&quot; of ロンベリカ.

Commands:
  build [LIST] [--all]  build a file from verbiste&apos;s tables and a list of infinitives
  list FILE             one line a verb: name, participles, auxiliary, gerund
  show FILE [VERB...]   every field of the named verbs (or record numbers), or of all
  check FILE            report what would hurt a learner; exit status 1 if anything
  import TSV            a UTF-8 tab-separated file (accented letters) to records
  export FILE           records to a UTF-8 tab-separated file, under a header line
  print FILE [VERB...]  a handout to print: an HTML page of the verbs&apos; tables (A4)

build and import write &quot;fra_verb.dat&quot; only when it does not exist yet; -o FILE
names the file to write (and replaces it), -o - the standard output.
Exit status: 0 done, 1 check found faults, 2 an error (no file replaced).
&quot;ronberika-verbs COMMAND --help&quot; tells a command&apos;s options; see also
ronberika-verbs(1).
</source>
        <translation>使い方: ronberika-verbs コマンド [オプション] ...
ロンベリカの動詞データファイル「fra_verb.dat」を作り、調べ、変換します。

コマンド:
  build [LIST] [--all]  verbiste の活用表と不定詞のリストからファイルを作る
  list FILE             1 行に 1 語: 名前、分詞、助動詞、ジェロンディフ
  show FILE [VERB...]   指定した動詞（またはレコード番号）か全部の動詞の全欄
  check FILE            学習者がつまずくところを報告（あれば終了ステータス 1）
  import TSV            UTF-8 のタブ区切りファイル（アクサン付き）をレコードに
  export FILE           レコードを UTF-8 のタブ区切りに（1 行目は列の見出し）
  print FILE [VERB...]  印刷用の配布資料: 動詞の活用表の HTML ページ（A4）

build と import は「fra_verb.dat」がまだないときだけそれを書きます。書くファイル
は -o FILE で指定し（あれば置き換えます）、-o - なら標準出力に書きます。
終了ステータス: 0 完了、1 check が不具合を発見、2 エラー（ファイルは元のまま）。
各コマンドのオプションは「ronberika-verbs コマンド --help」で表示されます。
ronberika-verbs(1) も参照してください。
</translation>
    </message>
    <message>
        <source>Usage: ronberika-verbs %1 [options] %2
</source>
        <translation>使い方: ronberika-verbs %1 [オプション] %2
</translation>
    </message>
    <message>
        <source>%1: %2
%3(see ronberika-verbs %1 --help)</source>
        <translation>%1: %2
%3（ronberika-verbs %1 --help を参照）</translation>
    </message>
    <message>
        <source>ronberika-verbs: %1</source>
        <translation>ronberika-verbs: %1</translation>
    </message>
    <message>
        <source>no command &quot;%1&quot; (see ronberika-verbs --help)</source>
        <translation>「%1」というコマンドはありません（ronberika-verbs --help を参照）</translation>
    </message>
    <message>
        <source>%1: not enough memory to read %2</source>
        <translation>%1: %2 を読み込むにはメモリーが足りません</translation>
    </message>
    <message>
        <source>its input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>A verb data file.</source>
        <translation>動詞データファイル。</translation>
    </message>
    <message>
        <source>Infinitives or record numbers; all when none.</source>
        <translation>不定詞またはレコード番号。指定がなければ全部。</translation>
    </message>
    <message>
        <source>The file to write, - for the standard output (default: fra_verb.dat, only when it does not exist).</source>
        <translation>書き込むファイル。- なら標準出力（既定: fra_verb.dat。
まだないときだけ）。</translation>
    </message>
    <message>
        <source>The file to write (default: the standard output).</source>
        <translation>書き込むファイル（既定: 標準出力）。</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>引数の数が正しくありません</translation>
    </message>
    <message>
        <source>%1: %2 already exists here; nothing written. To replace it, name it: -o %2 (or -o OTHER.dat for a new file)</source>
        <translation>%1: ここにはすでに %2 があるので、何も書き込んでいません。置き換えるときは -o %2 と名前を指定してください（新しいファイルにするなら -o 別の名前.dat）</translation>
    </message>
    <message>
        <source>%1 written to %2%3</source>
        <translation>%2 に%1を書き込みました%3</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>%1: no record %2 in %3, which holds %4</source>
        <translation>%1: %3 にレコード %2 はありません（%4です）</translation>
    </message>
    <message>
        <source>%1: no verb &quot;%2&quot; in %3%4</source>
        <translation>%1: %3 に動詞「%2」はありません%4</translation>
    </message>
    <message>
        <source>Forms as the drill expects them typed (pre&apos;fe`re), a key to the drill.</source>
        <translation>活用形をドリルで入力する表記法で書きます（pre&apos;fe`re）。
ドリルの答え合わせ用です。</translation>
    </message>
    <message>
        <source>Folder of verbiste&apos;s verbs-fr.xml, which tells je hais from j&apos;habite.</source>
        <translation>verbiste の verbs-fr.xml があるフォルダー。
je hais と j&apos;habite を区別するのに使います。</translation>
    </message>
    <message>
        <source>The page&apos;s title (default: 活用表 and the file).</source>
        <translation>ページの表題（既定: 「活用表」とファイル名）。</translation>
    </message>
    <message>
        <source>The tenses to print, in order, by label or key, comma-separated:
%1
(default: the drill&apos;s eight, pres to imper).</source>
        <translation>印刷する時制。名前かキーを、印刷する順に
コンマで区切って指定します:
%1
（既定: ドリルの八つの時制、pres から imper まで）。</translation>
    </message>
    <message>
        <source>A worksheet: the forms left blank, the key on pages of their own after.</source>
        <translation>練習問題にします。活用形を空欄にし、解答を
あとの別のページに付けます。</translation>
    </message>
    <message>
        <source>check&apos;s findings on the page, in Japanese (else on standard error only).</source>
        <translation>check の指摘を日本語でページに載せます（指定しなければ
標準エラー出力にだけ出します）。</translation>
    </message>
    <message>
        <source>Folder of our etre.txt, glosses.tsv and corrections.tsv, with which a form stored cut is built whole again.</source>
        <translation>ロンベリカの etre.txt、glosses.tsv、corrections.tsv
があるフォルダー。切れて保存された活用形を元どおりに
組み立てるのに使います。</translation>
    </message>
    <message>
        <source>no tense &quot;%1&quot;; the tenses are %2</source>
        <translation>「%1」という時制はありません。時制は次のとおりです: %2</translation>
    </message>
    <message>
        <source>the tense &quot;%1&quot; is named twice</source>
        <translation>時制「%1」が二度指定されています</translation>
    </message>
    <message>
        <source>--tenses names no tense</source>
        <translation>--tenses に時制が一つも指定されていません</translation>
    </message>
    <message>
        <source>print: %1: %2, more than the %3 that the format&apos;s 16-bit record count holds; nothing written</source>
        <translation>print: %1: %2あり、この形式の 16 ビットのレコード数に収まる %3 件を超えています。何も書き込んでいません</translation>
    </message>
    <message>
        <source>print: %1: … and %2 more (check lists them)</source>
        <translation>print: %1: …ほかに %2 件（check ですべて表示されます）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; nothing written</source>
        <translation>。何も書き込んでいません</translation>
    </message>
    <message>
        <source>; only %1 bytes written</source>
        <translation>。書き込めたのは %1 バイトだけです</translation>
    </message>
    <message>
        <source>; the file keeps its old bytes</source>
        <translation>。ファイルは元の内容のままです</translation>
    </message>
    <message>
        <source>%1; nothing written</source>
        <translation>%1。何も書き込んでいません</translation>
    </message>
    <message>
        <source>a FIFO, but no program reads from it</source>
        <translation>FIFO ですが、読み出しているプログラムがありません</translation>
    </message>
    <message>
        <source>%1 when opened, where a device or FIFO was (swapped?); nothing written</source>
        <translation>デバイスか FIFO だったところが、開いたときには%1になっていました（すり替えられた？）。何も書き込んでいません</translation>
    </message>
    <message>
        <source>a regular file</source>
        <translation>通常のファイル</translation>
    </message>
    <message>
        <source>%1: write error: %2%3</source>
        <translation>%1: 書き込みエラー: %2%3</translation>
    </message>
    <message>
        <source>%1: cannot write in its folder: %2%3</source>
        <translation>%1: そのフォルダーに書き込めません: %2%3</translation>
    </message>
    <message>
        <source>%1: made by another program while this one wrote, and kept; nothing written</source>
        <translation>%1: 書き込んでいる間にほかのプログラムが作ったので、そのまま残しました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: made by another program while this one read, and kept; nothing written</source>
        <translation>%1: 読み込んでいる間にほかのプログラムが作ったので、そのまま残しました。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: this file system cannot make a file only where none is (%2); nothing written. To write it, name it: -o %3</source>
        <translation>%1: このファイルシステムでは、ファイルがないときにだけ作ることができません（%2）。何も書き込んでいません。書き込むときは -o %3 と名前を指定してください</translation>
    </message>
    <message>
        <source>%1: a link to nothing (%2); nothing written</source>
        <translation>%1: リンク先のないリンクです（%2）。何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: %2, never replaced; nothing written</source>
        <translation>%1: %2なので置き換えません。何も書き込んでいません</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではないもの</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>the output %1</source>
        <translation>出力先 %1</translation>
    </message>
    <message>
        <source>the input %1</source>
        <translation>入力 %1</translation>
    </message>
    <message>
        <source>the standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>the standard error</source>
        <translation>標準エラー出力</translation>
    </message>
    <message>
        <source>the standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>%1 is the same file as %2; nothing read or written</source>
        <translation>%1 は %2 と同じファイルです。何も読み書きしていません</translation>
    </message>
    <message>
        <source>%1: closed</source>
        <translation>%1: 閉じられています</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>larger than %1 MiB, far more than any real data; not read</source>
        <translation>%1 MiB を超えています。実際のデータとしては大きすぎるので、読み込んでいません</translation>
    </message>
    <message>
        <source>a FIFO, but no program writes to it; not read</source>
        <translation>FIFO ですが、書き込んでいるプログラムがありません。読み込んでいません</translation>
    </message>
    <message>
        <source>read error after %1 bytes: %2</source>
        <translation>%1 バイト読んだところで読み込みエラー: %2</translation>
    </message>
    <message>
        <source>ended after %1 of its %2 bytes (cut short while it was read?)</source>
        <translation>%2 バイトのうち %1 バイトで終わりました（読み込んでいる間に切り詰められた？）</translation>
    </message>
    <message>
        <source>standard output: closed; nothing written</source>
        <translation>標準出力: 閉じられています。何も書き込んでいません</translation>
    </message>
    <message>
        <source>standard output: write error: %1</source>
        <translation>標準出力: 書き込みエラー: %1</translation>
    </message>
    <message>
        <source>活用表 %1</source>
        <translation>活用表 %1</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>練習</translation>
    </message>
    <message>
        <source>ronberika-verbs check の指摘（ファイル全体）: 不具合 %1、警告 %2</source>
        <translation>ronberika-verbs check の指摘（ファイル全体）: 不具合 %1、警告 %2</translation>
    </message>
    <message>
        <source>ronberika-verbs check の指摘（＊の欄。この語はデータのまま印刷しています）</source>
        <translation>ronberika-verbs check の指摘（＊の欄。この語はデータのまま印刷しています）</translation>
    </message>
    <message>
        <source>ほかに %1 件（ronberika-verbs check ですべて表示されます）</source>
        <translation>ほかに %1 件（ronberika-verbs check ですべて表示されます）</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>ファイルが空で、動詞がありません</source>
        <translation>ファイルが空で、動詞がありません</translation>
    </message>
    <message>
        <source>ファイルの最後のレコードが途中で切れています</source>
        <translation>ファイルの最後のレコードが途中で切れています</translation>
    </message>
    <message>
        <source>レコードが 32,767 件を超えています</source>
        <translation>レコードが 32,767 件を超えています</translation>
    </message>
    <message>
        <source>NUL バイトが入っています</source>
        <translation>NUL バイトが入っています</translation>
    </message>
    <message>
        <source>CP932 ではないバイトが入っています</source>
        <translation>CP932 ではないバイトが入っています</translation>
    </message>
    <message>
        <source>形のあとに空白でない文字があり、学習者には入力できません</source>
        <translation>形のあとに空白でない文字があり、学習者には入力できません</translation>
    </message>
    <message>
        <source>形があるはずの欄が空です</source>
        <translation>形があるはずの欄が空です</translation>
    </message>
    <message>
        <source>文字が CP932 の二つ目の符号で書かれています</source>
        <translation>文字が CP932 の二つ目の符号で書かれています</translation>
    </message>
    <message>
        <source>形が空白で始まっています</source>
        <translation>形が空白で始まっています</translation>
    </message>
    <message>
        <source>空白が二つ続いています</source>
        <translation>空白が二つ続いています</translation>
    </message>
    <message>
        <source>コンマの隣に空白があります（別の形は a,b と書きます）</source>
        <translation>コンマの隣に空白があります（別の形は a,b と書きます）</translation>
    </message>
    <message>
        <source>学習者が入力できない文字があります（形は e&apos; のような表記で書きます）</source>
        <translation>学習者が入力できない文字があります（形は e&apos; のような表記で書きます）</translation>
    </message>
    <message>
        <source>名前が動詞リストの幅に収まりません</source>
        <translation>名前が動詞リストの幅に収まりません</translation>
    </message>
    <message>
        <source>20 文字いっぱいの形です（もっと長い形が切れているのかもしれません）</source>
        <translation>20 文字いっぱいの形です（もっと長い形が切れているのかもしれません）</translation>
    </message>
    <message>
        <source>数字・日付・数式または引用符が入っています（表計算ソフトで変わった？）</source>
        <translation>数字・日付・数式または引用符が入っています（表計算ソフトで変わった？）</translation>
    </message>
    <message>
        <source>%1 verb</source>
        <translation>動詞 %1 語</translation>
    </message>
    <message>
        <source>%1 verbs</source>
        <translation>動詞 %1 語</translation>
    </message>
    <message>
        <source>%1 record</source>
        <translation>レコード %1 件</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>レコード %1 件</translation>
    </message>
    <message>
        <source>%1 field</source>
        <translation>%1 欄</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 欄</translation>
    </message>
    <message>
        <source>%1 fault</source>
        <translation>不具合 %1 件</translation>
    </message>
    <message>
        <source>%1 faults</source>
        <translation>不具合 %1 件</translation>
    </message>
    <message>
        <source>%1 warning</source>
        <translation>警告 %1 件</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>警告 %1 件</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>past participle</source>
        <translation>過去分詞</translation>
    </message>
    <message>
        <source>present participle</source>
        <translation>現在分詞</translation>
    </message>
    <message>
        <source>auxiliary</source>
        <translation>助動詞</translation>
    </message>
    <message>
        <source>gerund</source>
        <translation>ジェロンディフ</translation>
    </message>
    <message>
        <source>indicative present</source>
        <translation>直説法現在</translation>
    </message>
    <message>
        <source>indicative imperfect</source>
        <translation>直説法半過去</translation>
    </message>
    <message>
        <source>indicative future</source>
        <translation>直説法単純未来</translation>
    </message>
    <message>
        <source>subjunctive present</source>
        <translation>接続法現在</translation>
    </message>
    <message>
        <source>subjunctive imperfect</source>
        <translation>接続法半過去</translation>
    </message>
    <message>
        <source>conditional present</source>
        <translation>条件法現在</translation>
    </message>
    <message>
        <source>simple past</source>
        <translation>直説法単純過去</translation>
    </message>
    <message>
        <source>imperative</source>
        <translation>命令法</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>aux</source>
        <translation>助動詞</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>レコード %1: %2</translation>
    </message>
    <message>
        <source>%1 comes back from CP932 as %2</source>
        <translation>%1 は CP932 を通ると %2 になります</translation>
    </message>
    <message>
        <source>%1 %2 (invisible)</source>
        <translation>%1 %2（目に見えない文字）</translation>
    </message>
    <message>
        <source>%1 %2 (invisible; a program&apos;s byte order mark inside the text: save it as UTF-8)</source>
        <translation>%1 %2（目に見えない文字。テキストの中にあるプログラムのバイト順マークです。UTF-8 で保存してください）</translation>
    </message>
    <message>
        <source>a character</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is longer than 20 bytes</source>
        <translation>%1 の「%2」は 20 バイトを超えています</translation>
    </message>
    <message>
        <source>%1 holds the control character %2</source>
        <translation>%1 に制御文字 %2 が入っています</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; has %3, which CP932 lacks</source>
        <translation>%1 の「%2」には CP932 にない %3 があります</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; does not come back from CP932 as it is</source>
        <translation>%1 の「%2」は CP932 を通ると元のとおりに戻りません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <translation>%1 の「%2」: %3</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is %2, invisible</source>
        <translation>&lt;%1&gt; は目に見えない %2 です</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source> (a program&apos;s byte order mark inside the text: save it as UTF-8)</source>
        <translation>（テキストの中にあるプログラムのバイト順マークです。UTF-8 で保存してください）</translation>
    </message>
    <message>
        <source>%1 where a verb has 53, one a column, separated by tabs: %2 and those after it are missing, and a verb has a form there (a spreadsheet leaves out only the empty columns at a line&apos;s end)</source>
        <translation>%1しかありません（動詞は 1 列に 1 欄ずつ、タブで区切って 53 欄です）。%2から後がありませんが、動詞にはそこに活用形があります（表計算ソフトが省くのは行末の空の列だけです）</translation>
    </message>
    <message>
        <source>a header line, but column %1 reads &quot;%2&quot; where &quot;%3&quot; belongs</source>
        <translation>見出し行ですが、列 %1 が「%3」であるはずのところ「%2」になっています</translation>
    </message>
    <message>
        <source>a header line, but column %1 reads &quot;%2&quot; where &quot;%3&quot; belongs: %4</source>
        <translation>見出し行ですが、列 %1 が「%3」であるはずのところ「%2」になっています: %4</translation>
    </message>
    <message>
        <source>record %1 (%2) %3: holds %4, which the tab-separated form cannot hold (check lists such faults)</source>
        <translation>レコード %1（%2）%3: タブ区切りの形式では書けない %4 が入っています（このような不具合は check で一覧できます）</translation>
    </message>
    <message>
        <source>the control byte %1</source>
        <translation>制御バイト %1</translation>
    </message>
    <message>
        <source>bytes that are not CP932 (&quot;%1&quot;)</source>
        <translation>CP932 ではないバイト（「%1」）</translation>
    </message>
    <message>
        <source>not UTF-16 text, though it starts as UTF-16 does</source>
        <translation>UTF-16 のように始まっていますが、UTF-16 のテキストではありません</translation>
    </message>
    <message>
        <source>%1:1: UTF-16 text without a byte order mark (a NUL byte beside each letter), which cannot be read for sure: save it again as UTF-8 text, or as UTF-16 (&quot;Unicode text&quot;) with its byte order mark</source>
        <translation>%1:1: バイト順マークのない UTF-16 のテキスト（文字ごとに NUL バイトが付いています）なので、確実には読めません。UTF-8 のテキストか、バイト順マーク付きの UTF-16（「Unicode テキスト」）で保存し直してください</translation>
    </message>
    <message>
        <source>a header line, which belongs only at the top</source>
        <translation>見出し行です（見出し行は先頭にしか置けません）</translation>
    </message>
    <message>
        <source>verb %1, one past the %2 that the format&apos;s 16-bit record count holds</source>
        <translation>%1 語目です。この形式の 16 ビットのレコード数に収まる %2 語を超えています</translation>
    </message>
    <message>
        <source>%1: only a header line, no verbs</source>
        <translation>%1: 見出し行しかなく、動詞がありません</translation>
    </message>
    <message>
        <source>%1: no verbs (an empty file?)</source>
        <translation>%1: 動詞がありません（空のファイル？）</translation>
    </message>
    <message>
        <source>a column opens a double quote that the line does not close (a form holds no quote and no line break)</source>
        <translation>ある列で開いた二重引用符が、その行の中で閉じていません（活用形には引用符も改行も入りません）</translation>
    </message>
    <message>
        <source>a column has text after its closing double quote; a quoted column is quoted whole, with &quot;&quot; for a quote inside</source>
        <translation>ある列で、閉じた二重引用符のあとに文字があります。引用符で囲むときは列全体を囲み、中の引用符は &quot;&quot; と書きます</translation>
    </message>
    <message>
        <source>%1…%2 (%3 bytes)</source>
        <translation>%1…%2（%3 バイト）</translation>
    </message>
    <message>
        <source>not UTF-8 text: save it again as UTF-8 (or as UTF-16, &quot;Unicode text&quot;)</source>
        <translation>UTF-8 のテキストではありません。UTF-8（または UTF-16 の「Unicode テキスト」）で保存し直してください</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>列 %1: %2</translation>
    </message>
    <message>
        <source>%1 where a verb has 53, one a column, separated by tabs</source>
        <translation>%1あります（動詞は 1 列に 1 欄ずつ、タブで区切って 53 欄です）</translation>
    </message>
    <message>
        <source>%1 (U+%2)</source>
        <translation>%1（U+%2）</translation>
    </message>
    <message>
        <source>field %1 (%2)</source>
        <translation>欄 %1（%2）</translation>
    </message>
    <message>
        <source>%1: %2
nothing written</source>
        <translation>%1: %2
何も書き込んでいません</translation>
    </message>
    <message>
        <source>%1: %2; nothing written</source>
        <translation>%1: %2。何も書き込んでいません</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>除外: %1</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>（%1 語は除外）</translation>
    </message>
    <message>
        <source>%1: warning: %2</source>
        <translation>%1: 警告: %2</translation>
    </message>
    <message>
        <source>%1: … and %2 more not listed</source>
        <translation>%1: …ほかに %2 件（表示していません）</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2、%3、%4</translation>
    </message>
    <message>
        <source>export: %1: %2
nothing written</source>
        <translation>export: %1: %2
何も書き込んでいません</translation>
    </message>
    <message>
        <source>give either a LIST or --all</source>
        <translation>LIST か --all のどちらかを指定してください</translation>
    </message>
    <message>
        <source>Every verb of the tables.</source>
        <translation>verbiste の表にあるすべての動詞。</translation>
    </message>
    <message>
        <source>Folder of verbs-fr.xml and conjugation-fr.xml.</source>
        <translation>verbs-fr.xml と conjugation-fr.xml があるフォルダー。</translation>
    </message>
    <message>
        <source>Folder of our etre.txt, glosses.tsv and corrections.tsv.</source>
        <translation>ロンベリカの etre.txt、glosses.tsv、corrections.tsv
があるフォルダー。</translation>
    </message>
    <message>
        <source>Bare infinitives, no Japanese gloss.</source>
        <translation>不定詞だけにし、日本語の意味を付けません。</translation>
    </message>
    <message>
        <source>Infinitives, one a line, # comments (not with --all).</source>
        <translation>不定詞のリスト。1 行に 1 語、# 以降は注釈（--all とは
一緒に使えません）。</translation>
    </message>
    <message>
        <source>UTF-8, one verb a line; - for the standard input.</source>
        <translation>UTF-8 で 1 行に 1 語。- なら標準入力。</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやフォルダーはありません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが許可されていません</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>その操作は許可されていません</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ディスクに空きがありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスクの割り当てを超えています</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み込み専用のファイルシステムです</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルがすでにあります</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの段数が多すぎます</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>システム全体で開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>パイプが切れています</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>別のデバイスへはリンクできません</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスかリソースが使用中です</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>実行中のファイルです</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>そのようなデバイスやアドレスはありません</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>そのようなデバイスはありません</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>その操作には対応していません</translation>
    </message>
    <message>
        <source>活用表</source>
        <translation>活用表</translation>
    </message>
    <message>
        <source>綴りはドリルで入力するとおりです（e&apos; = é）。</source>
        <translation>綴りはドリルで入力するとおりです（e&apos; = é）。</translation>
    </message>
    <message>
        <source>主語に合わせて、点線の上に活用形を書きましょう。</source>
        <translation>主語に合わせて、点線の上に活用形を書きましょう。</translation>
    </message>
    <message>
        <source>Turns a UTF-8 tab-separated file (one verb a line, 53 fields, real accented
letters; a header line as export writes it is skipped) into records.
UTF-16 with a byte order mark (Excel&apos;s &quot;Unicode text&quot;) and comma-separated
text (CSV) are read as well.</source>
        <translation>UTF-8 のタブ区切りファイル（1 行に 1 語、53 欄、アクサン付きの綴り。
export が書く見出し行は読み飛ばします）をレコードにします。
バイト順マーク付きの UTF-16（Excel の「Unicode テキスト」）と
コンマ区切りのテキスト（CSV）も読めます。</translation>
    </message>
    <message>
        <source>Writes the records as UTF-8 tab-separated text, a header line of column
labels, then one verb a line, real accented letters, for a spreadsheet; import
reads it back.</source>
        <translation>レコードを表計算ソフト用の UTF-8 のタブ区切りテキスト（1 行目に列の
見出し、続いて 1 行に 1 語、アクサン付きの綴り）にして書き出します。
import で読み戻せます。</translation>
    </message>
    <message>
        <source>形ではなく列の名前です（見出し行のないファイルを pandas などが読んで書き戻した？）</source>
        <translation>形ではなく列の名前です（見出し行のないファイルを pandas などが読んで書き戻した？）</translation>
    </message>
    <message>
        <source>%1 comma-separated columns where the first line has %2: a form with a comma not in double quotes? (a spreadsheet quotes it; or save as tab-separated text)</source>
        <translation>コンマ区切りの列が %1 あり、1 行目は %2 です。コンマを含む形が二重引用符で囲まれていないのでは？（表計算ソフトなら囲みます。タブ区切りのテキストで保存してもかまいません）</translation>
    </message>
    <message>
        <source>the columns&apos; numbers (0, 1, 2…), which a dataframe library writes as a header for a file it read without one: no verb (in pandas, read with the header line, header=0, and write with header=True)</source>
        <translation>列の番号（0, 1, 2…）です。見出し行なしで読んだファイルにデータフレームのライブラリーが見出しとして書くもので、動詞ではありません（pandas では見出し行を付けて header=0 で読み、header=True で書いてください）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a column label of the header line, not a form: a header line whose labels were changed (export writes it whole; keep it as it is, at the top)</source>
        <translation>「%1」は見出し行の列の名前で、形ではありません。見出しの一部が書き換えられた見出し行です（export が書いたとおり、先頭にそのまま残してください）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name pandas gives a column without one: this verb&apos;s line was read as the header (the file had no header line) and written back as column names. Export with the header line (the default), read it with pandas&apos; header=0</source>
        <translation>「%1」は名前のない列に pandas が付ける名前です。ファイルに見出し行がなかったため、この動詞の行が見出しとして読まれ、列の名前として書き戻されました。見出し行付きで export し（既定）、pandas では header=0 で読んでください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name pandas gives a column named again (&quot;%2&quot; is %3): this verb&apos;s line was read as the header (the file had no header line) and written back as column names. Export with the header line (the default), read it with pandas&apos; header=0</source>
        <translation>「%1」は同じ名前の列に pandas が付け直す名前です（「%2」は %3）。ファイルに見出し行がなかったため、この動詞の行が見出しとして読まれ、列の名前として書き戻されました。見出し行付きで export し（既定）、pandas では header=0 で読んでください</translation>
    </message>
    <message>
        <source>A first line of column labels (名前 name, 過去分詞 pp, …): the default.</source>
        <translation>1 行目に列の見出しを付けます（名前 name、
過去分詞 pp、…）。既定です。</translation>
    </message>
    <message>
        <source>No header line: the verbs alone (a dataframe library would take the first verb for the column names).</source>
        <translation>見出し行を付けず、動詞だけを書きます（データフレームの
ライブラリーは最初の動詞を列の名前と取り違えます）。</translation>
    </message>
    <message>
        <source>holds ’ (U+2019), which the drill reads as &apos; when a learner types it, so the form is never matched: write &apos;</source>
        <translation>’ (U+2019) が入っています。学習者が ’ を入力しても &apos; と読まれるので、この形は正解になりません。&apos; と書いてください</translation>
    </message>
    <message>
        <source>-o names no file (an empty name)</source>
        <translation>-o にファイル名がありません（空の名前です）</translation>
    </message>
    <message>
        <source>print: warning: %1
forms stored cut are printed marked as cut (…), since their whole forms could not be made</source>
        <translation>print: 警告: %1
元の活用形を作れないので、切れて保存された活用形は、切れている印（…）を付けて印刷します</translation>
    </message>
    <message>
        <source>names %1, which was closed</source>
        <translation>%1 を指していますが、それは閉じられています</translation>
    </message>
    <message>
        <source>形に ’ があり、学習者が ’ を入力しても &apos; と読まれるので正解になりません（&apos; と書きます）</source>
        <translation>形に ’ があり、学習者が ’ を入力しても &apos; と読まれるので正解になりません（&apos; と書きます）</translation>
    </message>
    <message>
        <source>the gloss of %1</source>
        <translation>%1 の意味</translation>
    </message>
    <message>
        <source>export: warning: %1: %2, exported filled out with spaces</source>
        <translation>export: 警告: %1: %2。足りない分を空白で埋めて書き出します</translation>
    </message>
</context>
</TS>
