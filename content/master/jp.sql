-- Japanese words for the rows of shared.sql: the same story as en.sql, told
-- in Japanese rather than translated line by line. Line breaks are part of
-- the texts: balloons hold three lines of about nine characters at size 20,
-- windows lines of about eighteen at size 30, the owner's replies about ten.

-- System messages -------------------------------------------------------------

update system set message = 'いらっしゃい！' where key = 'WELCOM_TEXT';
update system set message = 'お代は%d円だ。
また来なよ。' where key = 'CHECK_PRE_TEXT';
update system set message = 'すっかりこの店に
なじんできたようだ。' where key = 'GUEST_LEVEL_UP_DETAIL';
update system set message = '屋台を始めた夜' where key = 'OYAJI_TAB_OP_TEXT';
update system set message = '親父のひとり酒' where key = 'OYAJI_TAB_ED1_TEXT';
update system set message = '八人と三つの椅子' where key = 'OYAJI_TAB_ED2_TEXT';
update system set message = '今夜はもう店じまいにするかい？' where key = 'EXIT_TITLE_TEXT';
update system set message = 'ご祝儀%d円！' where key = 'REWARD_MONEY_TEXT';
update system set message = '大繁盛！客が押し寄せる！' where key = 'REWARD_FEVER_TEXT';
update system set message = 'いまは記録を
保存できません。' where key = 'SAVE_FAILED_TEXT';
update system set message = '記録をまた
保存できます。' where key = 'SAVE_WORKS_TEXT';
update system set message = '踏切の警報機が夜通し鳴る、
高架下の暗がりに、
赤ちょうちんのおでん屋台がある。

親父がこの屋台を始めて三十年。
口数は少ない。そのかわり、よく聞く。

終電が行ってしまっても、
一日の疲れはまだ体に貼りついている。
話を聞かない上司、しくじった試験、
終わらない夜勤。
客はカウンターに腰を下ろし、
それを一つずつ、ここに置いていく。

出汁はあっさり、愚痴はずっしり。
それがこの商売だ。

ふわりと浮かぶ愚痴を、
飛んでいく前に拾ってやろう。
鍋は切らさないように。
よく聞いてやれば、ひとり、またひとり、
客は探していたものを見つけるだろう。

警報機が鳴っている。
ちょうちんに灯がともる。
いらっしゃい。' where key = 'OPENING_TEXT';

-- Foods -----------------------------------------------------------------------

update food set name = '大根', detail = '厚く切って、出汁をたっぷり
吸うまでじっくり煮こんだ大根。
「屋台の腕は大根でわかる」と
親父は言う。そのとおりだ。' where id = 0;
update food set name = 'たまご', detail = 'ゆでてから一日じゅう出汁に
ひたして、古いちょうちんのような
色になった、まるごとのたまご。' where id = 1;
update food set name = 'こんにゃく', detail = 'ぷりっと弾む三角のこんにゃく。
それ自体はほとんど味がしないが、
何でも吸いこむ。罪悪感はゼロ。' where id = 2;
update food set name = 'ちくわ', detail = '焼いた魚のすり身の筒。
まん中の穴は、出汁のためか、
世の中をのぞくためか。' where id = 3;
update food set name = '厚揚げ', detail = '外はカリッと、中はふんわり。
いつまでも冷めないところは、
いい会話に似ている。' where id = 4;
update food set name = 'しらたき', detail = 'きゅっと結んだ透きとおる麺。
箸からはつるりと逃げるが、
おなかにはやさしい。' where id = 5;
update food set name = 'がんもどき', detail = 'にんじんやごぼうを混ぜた
豆腐の揚げもの。「雁もどき」と
名乗るが、だまされる者はいない。' where id = 6;
update food set name = 'はんぺん', detail = '鍋の中でぷっくりふくらむ、
ふわふわの白いすり身。
しぼむ前に、早めにどうぞ。' where id = 7;
update food set name = '餅巾着', detail = '油揚げの袋にお餅を入れて、
かんぴょうでしばったもの。
贈りものを開けるように食べよう。' where id = 8;
update food set name = 'さつま揚げ', detail = 'ほんのり甘い、黄金色の揚げ
かまぼこ。屋台ごとに味が違い、
親父のはしょうがが利いている。' where id = 9;
update food set name = '結び昆布', detail = 'きゅっと結んだ昆布。
出汁に深みを与えて、
見返りは何も求めない。' where id = 10;
update food set name = 'じゃがいも', detail = 'まるごとやわらかく煮た
じゃがいも。そっと持ち上げて。
ひと晩じゅう、崩れる時を
待っていたのだから。' where id = 11;
update food set name = 'いわしのつみれ', detail = 'いわしのすり身としょうがを
手で丸めたつみれ。
こくがあって少し野趣があり、
熱燗によく合う。' where id = 12;
update food set name = 'ロールキャベツ', detail = 'ひき肉をキャベツで巻いて、
かんぴょうで結んだもの。
どこかの家の味がする。' where id = 13;
update food set name = '牛すじ', detail = '何時間も煮こんで、とろとろに
なった牛すじの串。これを入れると
出汁がもう元には戻らない。' where id = 14;
update food set name = 'たこ', detail = 'やわらかさを残すように、
ゆっくり煮たたこの足。
煮るには根気が、食べるには
ちょっとの勇気がいる。' where id = 15;
update food set name = 'トマト', detail = '皮をむいて出汁で温めた
まるごとのトマト。
古い常連は文句を言った。
そしておかわりを頼んだ。' where id = 16;
update food set name = '親父の海老しんじょ', detail = '海老と山芋を手でよく練り、
柚子の香りをつけたしんじょ。
親父がひと晩に少しだけ作る、
気に入った客だけの一品。' where id = 17;

-- 森 正（課長） ---------------------------------------------------------------

update character set name = '森 正', profile = '文具メーカーの課長、四十八歳。
礼儀正しさだけが取り柄。
演説好きの部長と、定時で帰る
部下にはさまれて、今夜も
ぺしゃんこになっている。', advise_text = '大将…娘がもう一年も、
口をきいてくれないんです。
何を話せばいいんでしょう。', advise_oyaji_text = '話すんじゃねえ。
聞くんだよ。
おれがいつも
やってるだろ。' where id = 0;
update appear_comments set comment = 'どうも…くたびれた男が
一人、座ってもいいですか。' where character_id = 0;
update check_comments set comment = 'ごちそうさま。
明日もまた会社です。' where character_id = 0;

update guchi set balloon_text = 'また残業。
うちの課の灯り、
消えたことない。', guchi_title = '消えない灯り', guchi_detail = 'ビルで最後まで灯りがついて
いるのは森さんの階だ。
電気を消すのも毎晩森さん。
名刺を持った守衛のようなものだ。' where id = 101;
update guchi set balloon_text = '部長の訓示、
四十分。中身は
特になし。', guchi_title = '中身のない訓示', guchi_detail = '毎週月曜、部長は「気合」に
ついて語る。森さんは時間を
計りはじめた。最長記録は五十二分。' where id = 102;
update guchi set balloon_text = '九時前に帰った
のって、いつが
最後だっけ。', guchi_title = '九時前', guchi_detail = '思い出そうとしたが、思い出せない。
たぶん、娘が小学校に
上がった年だ。' where id = 103;
update guchi set balloon_text = '新人は六時に
きっちり帰る。
いいことです。', guchi_title = '定時ぴったり', guchi_detail = '笑って言う。半分はむっとしている。
残りの半分は、どうやったら
あんなふうに帰れるのか、
本気で知りたがっている。' where id = 104;
update guchi set balloon_text = '娘に呼ばれるのは
「ねえ」だけ。', guchi_title = '「ねえ」だけ', guchi_detail = '「お父さん」でも「パパ」でもない。
「ねえ、どいて」「ねえ、リモコン」。
それすら大事にしている自分が
ちょっと悲しい、と本人は言う。', diary_comment = '子どもがくれた言葉を
数えてる男は、
ちゃんと父親だ。
聞くのを忘れてるだけだ。' where id = 105;
update guchi set balloon_text = '今日の訓示、
続編でした。
後編は来週。', guchi_title = '続編', guchi_detail = '部長は「引き」を覚えた。
森さんは、ボールペンが
手のひらにも書けることを覚えた。' where id = 106;
update guchi set balloon_text = 'ホチキスって
仕事ですかね。
三十種類売ってる。', guchi_title = '三十種類のホチキス', guchi_detail = 'どの型も重さと音でわかる。
腕は確かだ。ただ、それが
何かの役に立っているのかは、
まるで自信がない。' where id = 107;
update guchi set balloon_text = 'あの方の手、
うちの親父の手に
似てるなあ。', guchi_title = '父の手', guchi_detail = '隣の元信号係の手は、木の根の
ようにごつごつしている。
森さんの父も手を使う仕事だった。
疲れたとは一度も言わなかった。' where id = 108;
update guchi set balloon_text = '終電が満員で、
カバンだけ
別の車両に！', guchi_title = '満員の終電', guchi_detail = 'カバンは三人向こう、ドアに
押しつけられていた。
再会できたのは終点だった。' where id = 109;
update guchi set balloon_text = '妻とはメール。
同じ家なのに。', guchi_title = '同じ家でメッセージ', guchi_detail = '妻は彼が起きる前に出かけ、
彼は妻が寝たあとに帰る。
冷蔵庫の扉のメモが、
ふたりの会話だ。', diary_comment = '冷蔵庫のメモだって
恋文だ。でもたまには
面と向かって
返事をしてやれ。' where id = 110;
update guchi set balloon_text = '勤続二十六年。
作ったのは
ファイル整理法。', guchi_title = '勤続二十六年', guchi_detail = '二十二の春に入社した。
彼の考えたファイルの整理法は
三つのフロアで使われている。
彼が作ったとは誰も知らない。' where id = 111;
update guchi set balloon_text = '昔はね、先生に
なるつもり
だったんです。', guchi_title = 'なれなかった先生', guchi_detail = '採用試験には受かったが、行かな
かった。父が病気で、会社のほうが
給料がよかった。後悔はしていない。
そう二回言った。' where id = 112;
update guchi set balloon_text = 'ひざの鳴る音が、
コピー機より
うるさい。', guchi_title = 'きしむひざ', guchi_detail = '彼の階のコピー機は、やかましい
ことで有名だ。階段では、
森さんのひざがそれと張り合っている。' where id = 113;
update guchi set balloon_text = '娘は、父親が
一日何してるか
知ってるのかな。', guchi_title = '父の一日', guchi_detail = '会議ばかりだと思われているらしい。
だいたいその通りだと言いたい。
そして、それはおまえのためだと。' where id = 114;
update guchi set balloon_text = '発表会、二回とも
行けなかった。', guchi_title = '二回の発表会', guchi_detail = '九歳のピアノ。十二歳のピアノ。
どちらも大事な会議の日だった。
何の会議だったかは、
もう思い出せない。', diary_comment = '行けなかった発表会は
全部覚えてて、会議は
一つも覚えてない。
それが答えだ。' where id = 115;
update guchi set balloon_text = '今夜は高いビール
買っちゃいました。
内緒ですよ。', guchi_title = 'いいビール', guchi_detail = 'ささやかな反抗。ホームでゆっくり
飲んだら、十分間だけ、
休暇中の男の気分になれた。' where id = 116;
update guchi set balloon_text = '一日休んだら、
誰か気づく
でしょうか。', guchi_title = '誰か気づくか', guchi_detail = 'こわい答えが二つある。
自分がいないと全部崩れること。
そして、何も崩れないこと。' where id = 117;
update guchi set balloon_text = '娘が先生に
なりたいらしい。
聞いてないけど。', guchi_title = '先生になりたい娘', guchi_detail = '台所のテーブルにパンフレットが
あった。教育学部。二回読んで、
元あった場所に、寸分たがわず戻した。' where id = 118;
update guchi set balloon_text = '娘のクラスが
文化祭でおでん屋。', guchi_title = '文化祭の屋台', guchi_detail = '冷蔵庫のメモに妻が書いていた。
金曜日。保護者のお手伝い歓迎。
森さんはもう十一回読んだ。', diary_comment = '行く気のない男は、
メモを十一回も
読まない。
行く気だな。' where id = 119;
update guchi set balloon_text = '金曜、休みます。
二十年ぶりに。', guchi_title = '金曜日は休み', guchi_detail = '口に出して、本当にした。
今週の訓示は、部長に
ほかの誰かに聞いてもらおう。', diary_comment = '大根の切り方を
教えてやった。皮は厚く、
火は弱く、あせらずに。
人と同じだ。' where id = 120;

update ending set text_1 = '金曜の夜、森さんは来なかった。

屋台は静かで、親父はいつもより
少し長く大根を煮ていた。
誰かのために、温めておくみたいに。

月曜日、切手のない封筒が一通、
ちょうちんの下に差しこまれていた。', text_2 = '中には写真が一枚。
湯気のこもった文化祭のテント、
借りもののエプロンで、笑いながら
おでんをよそう男。
その横で、父親ゆずりのきまじめな
眉をした女の子が、看板を掲げている。

裏には、ていねいな字で。
「大根がいちばんに売り切れました。森」' where id = 1;

-- 西野はるか（大学生） --------------------------------------------------------

update character set name = '西野 はるか', profile = '経済学部の二年生。じつは
大の鉄道好き。ファミレスで
バイト中。就活がこわくて、
しゃべるスピードは人の倍。', advise_text = 'おじさん、あたし鉄道会社で働きたい。
でも親は「ちゃんとした会社」に
入れって。言うのは前？　後？', advise_oyaji_text = 'まず自分に
言ってからだ。
もう言えてる
みたいだがな。' where id = 1;
update appear_comments set comment = 'こんばんは！　たまごある？
あるって言って！' where character_id = 1;
update check_comments set comment = 'はー、おいしかった！
またね！' where character_id = 1;

update guchi set balloon_text = '経済学って、
感情があるフリ
した数学じゃん。', guchi_title = '感情のある数学', guchi_detail = '無難そうだから経済学部を選んだ。
三学期たった今も、午前十時前は
需要と供給の区別がつかない。' where id = 201;
update guchi set balloon_text = 'パフェが冷たい
ってクレーム
来たんだけど。', guchi_title = '冷たいパフェ', guchi_detail = 'ファミレスでは、お客さまは
いつも正しい。たとえアイスに
ついて間違っていても。' where id = 202;
update guchi set balloon_text = 'みんな将来の
計画あるの。
あたしは時刻表。', guchi_title = 'みんなの計画', guchi_detail = '友だちはインターンの話ばかり。
はるかは四路線の終電を
そらで言える。それはまだ、
仕事とは言えない。' where id = 203;
update guchi set balloon_text = '23時42分の急行、
今日音ちがう！
聞いて聞いて！', guchi_title = '23時42分の急行', guchi_detail = '音だけで電車を聞き分けられる。
大学では誰にも言っていない。
毎晩その音を聞いている親父は、
ただうなずく。' where id = 204;
update guchi set balloon_text = '電車は趣味で、
将来じゃないって。', guchi_title = '趣味と将来', guchi_detail = 'お母さんに悪気はない。
そのお母さんは、冷蔵庫に
公務員試験の日程表を貼っている。', diary_comment = '母親は間違ってる。
けど、かわいさ
あまっての間違いだ。
気長にいけ。' where id = 205;
update guchi set balloon_text = 'パフェの人、
また来た。今度は
温めてって。', guchi_title = 'パフェ再び', guchi_detail = 'ホットココアをすすめたら、
それはパフェじゃないと言われた。
はるかはまだそのことを考えている。' where id = 206;
update guchi set balloon_text = 'リクスーって
みんな喪服
みたいじゃない？', guchi_title = '黒いスーツ', guchi_detail = 'キャンパス中が同じ黒いスーツに
なった。みんなの個性のお葬式
みたい、とはるかは言う。' where id = 207;
update guchi set balloon_text = '源じい、汽笛で
電車全部わかるの。
尊敬！', guchi_title = '汽笛の達人', guchi_detail = '大川さんは最後の四本を、汽笛だけで
言い当てた。はるかは彼を「師匠」と
呼ぶようになった。本人は嫌がる
ふりをしている。' where id = 208;
update guchi set balloon_text = 'テストに電車を
描いたら加点？
…されなかった。', guchi_title = '加点なし', guchi_detail = '問四は需要曲線を描けという問題。
はるかは曲線を描いた。そこに電車が
走っていたかもしれない。' where id = 209;
update guchi set balloon_text = '友だちはインターン
あたしはパフェ。', guchi_title = 'タダのパフェ', guchi_detail = 'シフトを三回代わったお礼に、
店長がくれた。今週いちばんの
できごとだった。それがちょっと
心配でもある。', diary_comment = '人と比べるのは、
よその器を見ながら
おでんを食うような
もんだ。' where id = 210;
update guchi set balloon_text = '帽子かぶる仕事
したいって、
変かな。', guchi_title = '帽子のある仕事', guchi_detail = '駅員さんは制帽をかぶっている。
経済学の教科書より、帽子の写真を
見ている時間のほうがずっと長い。' where id = 211;
update guchi set balloon_text = '面接一回行ったら
「えっと」を
四十回言った。', guchi_title = '「えっと」四十回', guchi_detail = 'あとで思い出しながら数えた。
面接官はえらいことに、
数えなかった。少なくとも、
口には出さなかった。' where id = 212;
update guchi set balloon_text = 'ルームメイトが
ヨーグルト食べて
フタだけ残す。', guchi_title = 'フタ', guchi_detail = 'ヨーグルトではない。フタだけが、
署名入りの自白のように棚にある。
はるかは物に名前を書きはじめた。' where id = 213;
update guchi set balloon_text = '鉄道の採用試験、
数学あるの。
ガチの数学！', guchi_title = 'ガチの数学', guchi_detail = '経済学も何かの役には立ったらしい。
そのことはぜひ記録しておいてほしい、
と本人は言う。' where id = 214;
update guchi set balloon_text = '落ちたら本気
だったってバレる。', guchi_title = '本気', guchi_detail = 'やらないほうが楽だ、と彼女は言う。
そうすれば誰にも知られない。
どうでもいいふりができる。', diary_comment = 'どうでもいいって
言うやつほど本気だ。
崖っぷちにいる。
跳ばせてやれ。' where id = 215;
update guchi set balloon_text = '大学より
この駅のほうが
くわしい。', guchi_title = 'ほんとのキャンパス', guchi_detail = 'どのベンチが暖かいか、
どの自販機がおつりをごまかすか、
どの鳩がボスか、全部知っている。' where id = 216;
update guchi set balloon_text = '夢の仕事って、
ただの気分
だったらどうしよ。', guchi_title = 'ただの気分', guchi_detail = '夜になると、ときどき思う。
電車が好きなのか、
電車が行ってしまうのを
見ているのが好きなのか。' where id = 217;
update guchi set balloon_text = '猫相手に面接の
練習した。
「えっと」ゼロ！', guchi_title = '面接の練習', guchi_detail = '猫は厳しい面接官で、途中で
退席した。はるかはこれを
成功とみなしている。' where id = 218;
update guchi set balloon_text = '古い信号所、
取り壊すんだって。', guchi_title = '古い信号所', guchi_detail = '大川さんがぽつりと教えてくれた。
それで、ますます鉄道で働きたく
なった。理由はうまく言えない。', diary_comment = '年寄りが愛した
仕事を、若いのが
やりたがる。仕事は
そうやって続く。' where id = 219;
update guchi set balloon_text = '鉄道会社に
こっそり応募した！', guchi_title = 'ないしょの応募', guchi_detail = '夜中の二時、自分を説得して
やめてしまう前に送った。
面接は月曜日。それから、
まっすぐここへ来た。', diary_comment = 'たまごを一つ
おまけしてやった。
たまごは度胸に
効くんだ。' where id = 220;

update ending set text_1 = '踏切にも春が来た。

ある晩、23時42分の急行の音に
親父が鍋から顔を上げると、
向かいのホームに、少し大きすぎる
制帽をかぶった駅員が立っていた。', text_2 = '駅員はちょうちんに気づくと、
制服の人間がしてはいけない感じで、
腕をめいっぱい振った。

親父はおたまを上げてこたえた。
電車は定刻に出ていった。' where id = 2;

-- 大川源三（元信号係） --------------------------------------------------------

update character set name = '大川 源三', profile = 'この屋台の前の踏切で、四十年
信号係をつとめた男。七十一歳。
頑固で口が悪く、一家言ある。
女房に毎日歩かされている。', advise_text = '…親父。取り壊す信号所で、
わしにテープカットをしろとさ。
行くべきかね。', advise_oyaji_text = '行きな。誰かが
ちゃんと見送って
やらなきゃな。
あんたが適任だ。' where id = 2;
update appear_comments set comment = 'ふん。まだやっとるのか。
よし。' where character_id = 2;
update check_comments set comment = 'さて、キミエが待っとる。
じゃあな。' where character_id = 2;

update guchi set balloon_text = 'スマホばっかり。
みんな下向いて。
牛じゃあるまいし。', guchi_title = 'うつむく人々', guchi_detail = 'ホームでスマホを見ている人を
数えるのが日課だ。最高は四十一人。
数えている彼に気づいて
顔を上げた者は、一人もいなかった。' where id = 301;
update guchi set balloon_text = 'キミエのやつ、
毎日八千歩
歩けと言う！', guchi_title = '八千歩', guchi_detail = '誕生日に女房から万歩計をもらった。
彼はそれを「看守」と呼んでいる。
目標を外したことは一度もない。' where id = 302;
update guchi set balloon_text = '引退ってのは、
二度くたびれる
ってことか。', guchi_title = '二度くたびれる', guchi_detail = '冗談のつもりで言う。
六年間言いつづけてきた。
本人にはもう、あまり
おもしろくなくなっている。' where id = 303;
update guchi set balloon_text = '新しい警報機は
お上品すぎる。
鐘は叫ぶもんだ。', guchi_title = 'お上品な警報機', guchi_detail = '昔の警報機はカンカン鳴った。
今のはチリンと鳴る。大川さんに
言わせれば、公共の危険であり、
個人的な侮辱だ。' where id = 304;
update guchi set balloon_text = '四十年やって、
電車は今日も定刻。', guchi_title = 'わしがいなくても', guchi_detail = 'ほとんど毎晩、屋台から踏切を
眺めている。電車はどれも定刻だ。
それが誇らしいのか、むなしいのか、
自分でも決められない。', diary_comment = '定刻なのは、
あの人が教えこんだ
からでもある。
本人には言わんがね。' where id = 305;
update guchi set balloon_text = '看守のやつ、
七千九百九十九歩。
一歩足しに出た。', guchi_title = '最後の一歩', guchi_detail = '夜の十一時に、通りの端まで
歩いて戻ってきた。キミエは
窓から見て笑っていた。' where id = 306;
update guchi set balloon_text = '孫に信号係って
何するのと聞かれて
詰まった。', guchi_title = '信号係の仕事', guchi_detail = '四十年やって、子どもが喜ぶ言葉が
出てこなかった。「人を守ったんだ」
「ヒーローみたい？」
「いや」と彼は答えた。' where id = 307;
update guchi set balloon_text = 'あの看護師、
わしの塩分が
多いと。ふん。', guchi_title = '塩分のとりすぎ', guchi_detail = '桜井さんは彼の器を見て、それから
彼を見た。以来、彼は薄味の出汁を
二回たのんでいる。本人は否定する。' where id = 308;
update guchi set balloon_text = '近ごろの若いのは。
まあ、まともなのも
おるがな。', guchi_title = 'まともな若いの', guchi_detail = '誰もいない方向をじっと見ながら言う。
たいていは、学生のほうだ。' where id = 309;
update guchi set balloon_text = 'いまだに四時十分
に目がさめる。', guchi_title = '午前四時十分', guchi_detail = '二十年間、始業は四時半だった。
引退したという知らせは、
体にはまだ届いていない。', diary_comment = '仕事がなくなっても
仕事の時間を
守る男がいる。
ひとつの忠義だな。' where id = 310;
update guchi set balloon_text = '来年の春で、
キミエと五十年。
何を贈りゃいい。', guchi_title = '金婚式', guchi_detail = '花では足りない気がする。
万歩計はもう贈ってしまった。' where id = 311;
update guchi set balloon_text = 'あの晩の事故を
キミエに話しとらん', guchi_title = 'あの晩の事故', guchi_detail = '八二年の冬、車が線路で立ち往生した。
彼は百メートル手前で電車を止めた。
家に帰って、何も言わなかった。' where id = 312;
update guchi set balloon_text = '駅のベンチを
動かしおった。
なぜだ！', guchi_title = '動いたベンチ', guchi_detail = '二メートル左になった。
彼は抗議の手紙を書いた。
便せん四枚になった。' where id = 313;
update guchi set balloon_text = '信号所は
空っぽになっても
胸を張っとる。', guchi_title = '空っぽの信号所', guchi_detail = '踏切わきの小さな木の信号所は、
新しい仕組みになってから閉じた
ままだ。彼は毎日、わざわざ
その前を通る。' where id = 314;
update guchi set balloon_text = 'キミエに話した。
とうに知っとった。', guchi_title = 'とうに知っていた', guchi_detail = '八二年に新聞で読んでいて、
彼が話すのを四十年待っていた。
それから、お茶をいれてくれた。', diary_comment = '女房は知ってるもんだ。
話してくれるほど
信じてくれるか、
待ってるだけでな。' where id = 315;
update guchi set balloon_text = 'はっ！　学生が
模試に受かった。
えらいぞ。', guchi_title = '模試', guchi_detail = '自分の手柄のように言う。
実際そうかもしれない。
ひと月、時刻表の問題を
出しつづけたのは彼だ。' where id = 316;
update guchi set balloon_text = '仕事のなくなった
男ってのは、
何なんだ。え？', guchi_title = '仕事のあと', guchi_detail = '挑むように問う。引退したことのない
親父は、わかったふりはしない。' where id = 317;
update guchi set balloon_text = '今でもときどき、
あのブレーキの
音が聞こえる。', guchi_title = 'ブレーキの音', guchi_detail = '鉄と鉄がこすれ、雪に火花が散る。
電車と電車のあいだの静けさに
聞こえる。キミエに話してからは、
少し減った。' where id = 318;
update guchi set balloon_text = 'キミエが、最後の
日に行けと言う。', guchi_title = '行けと女房', guchi_detail = '頼まれもしないのに、昔の制服に
アイロンをかけていた。まだ
だいたい入る。返事はまだしていない。', diary_comment = '決める前からアイロンを
かけてる。いい女房は
いい信号と同じだ。
一歩先にいる。' where id = 319;
update guchi set balloon_text = 'わしの信号所で
テープカットだと。', guchi_title = 'テープカット', guchi_detail = '市長とブラスバンドつきのお別れ会。
いちばん長く勤めた者をと頼まれた。
それは彼で、彼はそれに
ひどく腹を立てている。', diary_comment = '怒ってるのは
好きだったからだ。
木の小屋ひとつに、ほかに
あんなに怒る理由はない。' where id = 320;

update ending set text_1 = 'お別れ会の朝は、灰色で寒かった。
彼の好きな天気だった。

古いてこは、見せるために
つなぎ直されていた。
市長があいさつをし、
ブラスバンドが陽気な曲を鳴らした。
アイロンのきいた制服で立つ大川さんは、
そのどれも聞いていなかった。', text_2 = '順番が来ると、彼はてこを一度、
きれいに引いた。四万回そうしたように。
古い信号機の腕が下りた。
どこかで電車が汽笛を鳴らし、
キミエが泣いた。

その夜、屋台に小さな真ちゅうの
札が打ちつけられた。「第三踏切信号所」。
親父への土産だと彼は言う。
そして毎晩、その下に座っている。' where id = 3;

-- 桜井優子（夜勤の看護師） ----------------------------------------------------

update character set name = '桜井 優子', profile = '丘の上の病院の夜勤看護師。
三十四歳。表情を変えずに冗談を
言い、救急なみの速さで食べる。
自分以外の全員を心配している。', advise_text = '大将、こんなに疲れていても
いいんでしょうか。
病棟のみんなは平気そうなのに。', advise_oyaji_text = '夜中の疲れは、
人を思ってる
しるしだ。休め。
夜は待ってくれる。' where id = 3;
update appear_comments set comment = 'こんばんは。厚揚げを。
二十分しかないので。' where character_id = 3;
update check_comments set comment = 'さて、病棟に戻ります。
お元気で。' where character_id = 3;

update guchi set balloon_text = '十二時間勤務。
燃料は缶の
コーンスープ。', guchi_title = '缶のコーンスープ', guchi_detail = '三階の自販機で温かいのが買える。
彼女はそれを一つの食品群と
みなしている。親父はそれを
助けを求める声とみなしている。' where id = 401;
update guchi set balloon_text = '夜勤の看護師は
寝てるだけだと
思われてます。', guchi_title = '寝てるだけ', guchi_detail = '午前二時から四時のあいだに、
三十一床を見回り、ナースコールに
十一回こたえる。そして、
寝てはいない。' where id = 402;
update guchi set balloon_text = '最後に、わざわざ
お日さまを見たの
いつだっけ。', guchi_title = 'わざわざ見る太陽', guchi_detail = '毎朝、帰り道に目を細めて見ている。
そうじゃなくて、海辺にいる人たちの
ように見たい、という意味だ。' where id = 403;
update guchi set balloon_text = '新しい先生の字、
コーヒー飲んだ
クモみたい。', guchi_title = 'クモの字', guchi_detail = '指示書を写真に撮って、
光にすかしてみるようになった。
効果はない。' where id = 404;
update guchi set balloon_text = '夜中の三時に
立って夕ごはん。', guchi_title = '三時の夕食', guchi_detail = 'おにぎり一個とバナナ半分を、
薬のワゴンの横で立ったまま。
天気予報みたいな口調で言う。', diary_comment = '人には食わせて、
自分は食わない。
椅子と大盛りを出して、
両方使えと言った。' where id = 405;
update guchi set balloon_text = 'ケーキの差し入れ。
カードには「寝てる
看護師さんへ」。', guchi_title = '寝てる看護師へ', guchi_detail = '感謝した家族と、大きなケーキと、
残念なカード。ケーキは食べて、
カードは証拠として保管した。' where id = 406;
update guchi set balloon_text = 'みんな「強いね」
って言う。
疲れたいです。', guchi_title = '強いね', guchi_detail = 'ほめ言葉のつもりなのだろう。
でも、業務内容のように聞こえる。' where id = 407;
update guchi set balloon_text = '十二号室の人が
私を月の看護師
って呼ぶ。九十歳。', guchi_title = '月の看護師', guchi_detail = '星野さんは言う。あなたは夜にしか
出てこない、お月さまみたいねと。
やさしい言い方だった。桜井さんは
十二号室が楽しみになってきた。' where id = 408;
update guchi set balloon_text = '母に結婚はって
聞かれる。寝る
時間もないのに。', guchi_title = '寝るのが先', guchi_detail = '母の電話はいつも昼。桜井さんに
とっては真夜中だ。質問はいつも
同じで、答えもいつも同じだ。' where id = 409;
update guchi set balloon_text = '今年三人辞めた。
私はなぜ辞めない？', guchi_title = 'なぜ私は', guchi_detail = '病棟は人手不足だ。辞表が一通
出るたびに、次の一通が書きやすく
なる。彼女のスマホにも下書きがある。', diary_comment = '辞められるとわかるために
書いたんだ。
残ると決めるには、
扉がいる人もいる。' where id = 410;
update guchi set balloon_text = '昔はトランペット。
今は電話の
すれ違いばかり。', guchi_title = 'トランペットの日々', guchi_detail = '学校の吹奏楽部ではファーストだった。
今、息を吹きかけるのは、
持ち帰りのスープを冷ますときだけ。' where id = 411;
update guchi set balloon_text = '倉庫で泣きました。
五分。タイマー
つきで。', guchi_title = 'きっかり五分', guchi_detail = 'アラームをかけた。鳴ったら顔を洗い、
帽子を直して、病棟に戻った。
誰も気づかなかった。それが狙いで、
それが問題だった。' where id = 412;
update guchi set balloon_text = '患者がギプスに
たばこ隠してた。
ギプスに！', guchi_title = 'ギプス', guchi_detail = 'においで見つけた。
もっと変なところからも
見つけたことがある、と
彼女は念を押す。' where id = 413;
update guchi set balloon_text = '日勤に変わろう
かな。お日さまの
人になるの。', guchi_title = 'お日さまの人', guchi_detail = '昼休み、日の光、ふつうの時間に
会える友だちを思い浮かべる。
それから、夜中の三時、話し相手の
いない十二号室を思い浮かべる。' where id = 414;
update guchi set balloon_text = '月のおばあちゃんが
手を離さなかった。', guchi_title = 'にぎった手', guchi_detail = '星野さんが眠れなかったので、
休憩時間のあいだずっと、
そばに座っていた。
ちっともいやではなかった。', diary_comment = '休憩を丸ごと
さびしい人にあげた。
仕事じゃない、天職だ。
疲れる天職だがな。' where id = 415;
update guchi set balloon_text = '九時間寝ました！
新品になった
気分です。', guchi_title = '九時間', guchi_detail = '休みの日。目覚ましなし、カーテンは
閉めきり、スマホは引き出しの中。
目がさめたら、わけがわからなくて、
最高に幸せだった。' where id = 416;
update guchi set balloon_text = '世話をする人の
世話は、誰が
するんでしょう。', guchi_title = '世話する人の世話', guchi_detail = '冗談めかして軽く言う。
それから出汁をひと息に飲み干して、
しばらく何も言わなかった。' where id = 417;
update guchi set balloon_text = '師長に疲れたって
言ったら、ハグ
されました。', guchi_title = '師長', guchi_detail = 'お説教を覚悟していた。
もらったのはハグと、その場で
判をついた一週間の休暇と、
飴ひと袋だった。' where id = 418;
update guchi set balloon_text = '一週間の休み。
みんな何するの？', guchi_title = '一週間の休み', guchi_detail = '親父は海をすすめた。
彼女は外国語みたいに繰り返した。
うみ。それから、笑った。', diary_comment = '海を見てこいと
言った。夜を守る者は、
たまには昼も
見なきゃいかん。' where id = 419;
update guchi set balloon_text = '月のおばあちゃん
今朝、亡くなった。', guchi_title = '月のおばあちゃん', guchi_detail = 'ありがとう、と言って、最後に
もう一度、桜井さんを「お月さま」と
呼んだ。病院では泣かなかった。
今、少しだけ泣いている。', diary_comment = '何も言わずに
出汁をつぎ足して、
泣かせてやった。
それでいい夜もある。' where id = 420;

update ending set text_1 = '一週間、屋台に看護師は来なかった。

八日目の夜、かわりに絵はがきが届いた。
広くて青い海、白い灯台、
見慣れないくらい明るい空。

「日差しが強すぎ。最高でした」', text_2 = '九日目の夜、彼女は少し日に焼けて
戻ってきて、たっぷり一分の余裕を
残して厚揚げをたのんだ。

「夜勤、続けます」と彼女は言った。
「人が誰かを必要とするのは夜だから。
でも、休憩はちゃんと取ります」

そしてその場で、長い休憩を取った。' where id = 4;

-- 青木慎（夜のタクシー運転手） ------------------------------------------------

update character set name = '青木 慎', profile = '夜のタクシー一筋二十五年。
五十六歳。おしゃべりで、
客の話とくだらないだじゃれなら
いくらでも出てくる。
町の抜け道は全部頭に入っている。', advise_text = '大将、目がもうダメなんだ。
これからは昼の仕事か、やめるかだ。
おれの夜は、どうすりゃいい。', advise_oyaji_text = '奥さんを明るい
とこへ乗せてけ。
夜はもう十分、
他人にやったろう。' where id = 4;
update appear_comments set comment = 'メーターは止めてきた。
今夜は貸し切りだ、大将！' where character_id = 4;
update check_comments set comment = 'さ、流してくるか。
見かけたら手ぇ振ってくれ！' where character_id = 4;

update guchi set balloon_text = '客がずっと寝てて
小銭で払った。
しっとりしたやつ。', guchi_title = 'しっとりした小銭', guchi_detail = '四十分のいびきのあと、コートの
ポケットから小銭がひとつかみ。
しっとりした小銭のことは
聞かないことにしている。' where id = 501;
update guchi set balloon_text = '八号線、また
掘り返してるよ。
趣味だろ、あれ。', guchi_title = '八号線', guchi_detail = '同じ区間を、今年だけで三回。
陰謀を疑っている。ここで食べている
礼儀正しい大きな若者が、
何か知っているとも疑っている。' where id = 502;
update guchi set balloon_text = '夜勤二十五年。
昼間って、
どんなだっけ。', guchi_title = '真昼の景色', guchi_detail = '朝八時から午後三時まで寝る。
昼のニュースをもう十年見ていない。' where id = 503;
update guchi set balloon_text = '客を乗せると
おれもノリノリ。
なんちゃって！', guchi_title = '十八番のだじゃれ', guchi_detail = 'こういうのを四十は持っていて、
客という客に聞かせる。
チップの額はまちまちだ。' where id = 504;
update guchi set balloon_text = '息子が、もう
やめろってさ。', guchi_title = '息子の心配', guchi_detail = '息子はふたつ隣の県でエンジニアを
していて、日曜に電話をくれる。
その電話が、だんだん長く、
慎重になってきた。', diary_comment = '親父を心配する
息子に育てたんだ。
そのことをあいつに
言ってやりたいね。' where id = 505;
update guchi set balloon_text = '八号線、直った！
…と思ったら
また掘ってる。', guchi_title = 'また八号線', guchi_detail = '三日間だけ道はなめらかだった。
それからコーンが戻ってきた。
記録のために、コーンの写真を撮った。' where id = 506;
update guchi set balloon_text = 'スーツの客が
泣いててさ。
ゆっくり走った。', guchi_title = 'ゆっくり走る', guchi_detail = 'わけは聞かなかった。遠回りして、
ラジオの音を小さくしただけだ。
ほかのもので払ってくれる客もいる。' where id = 507;
update guchi set balloon_text = 'ママはおれの
上客だ。チップは
あめ玉だけどな。', guchi_title = 'あめ玉のチップ', guchi_detail = '毎週土曜の二時、スナックほたるの
田辺ママを乗せて帰る。道中ずっと
歌っている。「港の雨」はもう
五百回は聞いた。' where id = 508;
update guchi set balloon_text = '四分縮まる
抜け道がある。
ないしょだよ。', guchi_title = '四分の抜け道', guchi_detail = 'お寺の駐車場と、すごく細い路地を
通る。墓場まで持っていくつもりだ。
急いでいる次の客までは。' where id = 509;
update guchi set balloon_text = '女房に海を見せる
約束、三十年前の。', guchi_title = '三十年前の約束', guchi_detail = '新婚旅行で車が故障した。
いつか岬まで日の出を見に連れて
いくと約束した。そのいつかは、
いつまでもいつかのままだった。', diary_comment = '約束を三十年
あっためるのは長い。
でも遅くはない。
日は毎朝のぼる。' where id = 510;
update guchi set balloon_text = '街灯がにじんで
見えるんだ。
水彩画みたいに。', guchi_title = '水彩画の街灯', guchi_detail = '詩人みたいに言う。それから、
一年も眼医者を避けていることを
白状した。' where id = 511;
update guchi set balloon_text = 'あの泣いてた客が
会社にお礼の
手紙をくれた。', guchi_title = 'お礼の手紙', guchi_detail = '会社の掲示板に貼られた。
「ゆっくり走ってくれてありがとう。
あれが必要でした」。青木さんは十回
読んで、一回読んだふりをした。' where id = 512;
update guchi set balloon_text = '「前の車を追って」
って言うから
追ったらバスだよ。', guchi_title = '前の車を追え', guchi_detail = '六つの停留所を追いかけた。
男はバスに乗りこみ、それでも
運賃は払ってくれた。
彼の生涯最高の仕事だそうだ。' where id = 513;
update guchi set balloon_text = '眼医者に
「夜盲症」だって。
まいったね。', guchi_title = '夜盲症', guchi_detail = 'まだ危なくはない、と医者は言った。
でも、暗いところで働く男にとって
「まだ」は重い言葉だ。' where id = 514;
update guchi set balloon_text = '他人に町を見せて
女房には見せてない', guchi_title = '女房には一度も', guchi_detail = 'いちばんの夜景も、雨がいちばん
きれいな橋も、朝いちばんに開く
パン屋も知っている。どこにも
女房を連れていったことがない。', diary_comment = '全部の道を知ってて
家への道だけ知らん。
まあ、道は
行って帰るもんだ。' where id = 515;
update guchi set balloon_text = '女房がおれの
だじゃれで笑った！
初めてだよ！', guchi_title = '笑った', guchi_detail = '結婚三十一年、たぶん三千回目。
疲れてたのよ、と奥さんは言う。' where id = 516;
update guchi set balloon_text = '金曜が最後の
乗務だ。その先、
おれは何者だ。', guchi_title = 'その先の自分', guchi_detail = '長いこと「運転手さん」だった。
「元運転手さん」と言ってみる。
どうにも口になじまない。' where id = 517;
update guchi set balloon_text = '会社が、町の
循環バスに回す
って。昼間だよ！', guchi_title = '循環バス', guchi_detail = '停留所十二の小さなコミュニティバス。
乗るのはたいてい買い物帰りの
おばあちゃん。いやがってみせるが、
もう路線を覚えてしまった。' where id = 518;
update guchi set balloon_text = '海岸の地図を
買った。紙のやつ。', guchi_title = '紙の地図', guchi_detail = '必要はない。それでも買って、
台所のテーブルに広げておいた。
奥さんはそれを見て、何も言わずに
笑っていた。', diary_comment = '地図のいらん男が、女房に
見せるために買ったんだ。
照れ屋の約束ってのは
そういうもんだ。' where id = 519;
update guchi set balloon_text = '目がもうダメだ。
最後の夜勤だよ。', guchi_title = '最後の夜勤', guchi_detail = '夜の道を二十五年。明るく言う。
湯のみを包む手のほうは、
そうでもない。', diary_comment = '好物のがんもに
出汁を多めに。
今度は昼間に来いと
言ってやった。冗談だがな。' where id = 520;

update ending set text_1 = '土曜の朝四時、屋根の灯を消した
タクシーが一台、眠った町から
東へ走り出した。

助手席には、よそいきのコートの女性。
いらない紙の地図と、親父が持たせた
出汁の水筒をかかえていた。', text_2 = 'ふたりが岬に着いたとき、空は
桃色になりかけていた。
彼はわざとへたくそに、
崖のぎりぎりに車を止めた。

月曜日、町の循環バスに新しい運転手が
来た。おばあちゃんたちにくだらない
だじゃれを言い、みんな笑う。
昼間だから、言うときの顔が
ちゃんと見えるのだ。' where id = 5;

-- 日下部蓮（コンビニの夜勤と小説家） ------------------------------------------

update character set name = '日下部 蓮', profile = '駅前のコンビニの夜勤店員。
そして小説家、ただし六年間未発表。
二十七歳。話すことはたいてい
たとえ話で、たいてい悲しい。', advise_text = 'ご主人…あなたを使っても
いいでしょうか。小説に。
線路の下の屋台と、
話を聞く男の話なんです。', advise_oyaji_text = '背は高くしといて
くれ。それと、
大根にいい台詞を
やってくれ。' where id = 5;
update appear_comments set comment = 'こんばんは。夜は長い文章、
ここはその読点です。' where character_id = 5;
update check_comments set comment = 'ごちそうさま。
蛍光灯の下に戻ります。' where character_id = 5;

update guchi set balloon_text = '僕の小説は終電に
似ている。いつも
あと少し。', guchi_title = 'いつもあと少し', guchi_detail = '六年、三つの草稿、題名の変更一回。
もうすぐ書き上がると言う。
屋台で会ったその晩から、
毎晩そう言っている。' where id = 601;
update guchi set balloon_text = '九通目の不採用。
名前の字まで
間違えられた。', guchi_title = '不採用その九', guchi_detail = '「日下辺様」。机の上に貼ってある。
励ましのためか、戒めのためか。
日によって変わる。' where id = 602;
update guchi set balloon_text = '蛍光灯の下では
誰の顔も
月曜日です。', guchi_title = '月曜日の顔', guchi_detail = '店の明かりの下では、と彼は言う。
誰もがいやなことを思い出した
ばかりの顔に見える。' where id = 603;
update guchi set balloon_text = '深夜三時、
卵とろうそくを
買った男。なぜ。', guchi_title = '卵とろうそく', guchi_detail = '蓮はもう十一通りの説明を書いた。
二つはロマンチックで、
一つには幽霊が出てくる。' where id = 604;
update guchi set balloon_text = '親は僕が「小売業」
だと思ってる。', guchi_title = '小売業', guchi_detail = '両親は近所に、息子は店長だと
話している。彼は訂正しない。
そして店長ではない。', diary_comment = '親を傷つけないための
うそだと言う。
本当はこわいんだ。
両方かもな。' where id = 605;
update guchi set balloon_text = '十通目の不採用。
名前は合ってた！
進歩かな？', guchi_title = '不採用その十', guchi_detail = '「日下部様　残念ながら…」
妙に、わかってもらえた気がした。' where id = 606;
update guchi set balloon_text = '六年見た夢は
いつから習慣に
なるのだろう。', guchi_title = '夢か習慣か', guchi_detail = '鍋から立ちのぼる湯気に向かって
問いかける。聞いてくれて
いるような気がするからだ。' where id = 607;
update guchi set balloon_text = 'ここのお客さんを
こっそり小説に
書いています。', guchi_title = 'こっそりと', guchi_detail = 'くたびれた課長、電車好きの女の子、
立って食べる看護師。名前は変える。
やさしさだけは、そのまま写す。' where id = 608;
update guchi set balloon_text = '店裏の猫に無視
される。猫にまで
添削される僕。', guchi_title = '猫の添削', guchi_detail = '店の裏に住む野良猫は、えさは
受けとるが会話は受けつけない。
彼はそれを同業者として尊重している。' where id = 609;
update guchi set balloon_text = '友人の結婚式の
スピーチで皆が涙。', guchi_title = '結婚式のスピーチ', guchi_detail = 'これまで書いたもので、いちばんの
出来だった。四分の長さで、
どこにも載ることはない。', diary_comment = '誰かのために書くと
いいものを書く。
小説でも
そうしてみな。' where id = 610;
update guchi set balloon_text = '僕は自分の人生の
脇役なのかも
しれません。', guchi_title = '脇役', guchi_detail = '台詞を試すように、笑って言う。
あとで紙ナプキンに書きとめた。' where id = 611;
update guchi set balloon_text = '原稿を燃やす
ところでした。
ライター切れで。', guchi_title = 'ライター', guchi_detail = '夜中の二時、ベランダで、
三つの草稿全部。ライターは
火花を散らして力尽きた。
彼はそれを書評と受けとった。' where id = 612;
update guchi set balloon_text = 'トイレの場所を、
まるで僕が隠した
ように聞かれる。', guchi_title = '隠されたトイレ', guchi_detail = 'ひと晩に八十回、と彼は見積もる。
貼り紙を書こうかと思った。
詩を書こうかとも思った。' where id = 613;
update guchi set balloon_text = '学生さんが
第一章を読んで、
続きを読みたいと！', guchi_title = '続きが読みたい', guchi_detail = 'はるかは終電でスマホで読んで、
びっくりマークだらけの
メッセージを三通送ってきた。' where id = 614;
update guchi set balloon_text = '僕には才能が
ないとしたら。', guchi_title = '才能がなければ', guchi_detail = 'ほかの全部の問いの下にある問い。
とうとう口に出した。
屋台は、くずれ落ちなかった。', diary_comment = '才能がないのを
こわがるのは、
書く人間だけだ。だから、
あいつは書く人間だ。' where id = 615;
update guchi set balloon_text = '今夜、一ページ
書けて、しかも
気に入った！', guchi_title = '気に入った一ページ', guchi_detail = '一時のパンの納品と、二時の混雑の
あいだに、発注用紙の裏に。
親父に読んで聞かせた。
湯気の話だった。' where id = 616;
update guchi set balloon_text = 'この話、僕のもの
じゃないのかも。
ここのものだ。', guchi_title = 'ここの物語', guchi_detail = '書けば書くほど自分の話では
なくなり、そのぶん良くなる。
しゃくだけれど、すばらしい。' where id = 617;
update guchi set balloon_text = 'ライターを
買いました。
ちょうちん用に。', guchi_title = '新しいライター', guchi_detail = '古いのは、今はしおりになっている。
新しいのは親父のちょうちん用。
火の使い道としては、そのほうがいい。' where id = 618;
update guchi set balloon_text = '短編の賞がある。
締め切りは金曜。', guchi_title = '短編の賞', guchi_detail = '小さな雑誌の、小さな賞。
枚数制限は短い。六年の長編の
答えは、三十ページかもしれない。', diary_comment = '長編に六年かけて、
要るのは三十ページ。
人生ってのはそんなもんだ。
短くていい。' where id = 619;
update guchi set balloon_text = '書き上げました。
ここの話です。', guchi_title = '線路の下で', guchi_detail = '三十一ページ。高架下の屋台、
話を聞く年寄り、そして、
話を聞いてほしい八人の話。', diary_comment = '小説に出ていいかと
聞かれて、いいと言った。
そんなこと聞かれたのは
初めてだ。' where id = 620;

update ending set text_1 = '小さな文芸誌の春号、
四十ページめに、
『線路の下のちょうちん』という
短編が載った。

二等賞だった。選評には
「温かく、ほろ苦く、
湯気に満ちている」とあった。', text_2 = 'はるかは駅の売店で五冊買って、
ホームのベンチに一冊ずつ置いていった。

蓮はサイン入りの一冊を屋台に置いていった。
親父はそれを、カウンターの下の、
いい酒の隣にしまっている。
読んでいないと本人は言う。
ページの折れ目は、そうは言っていない。' where id = 6;

-- 田辺富士子（スナックのママ） ------------------------------------------------

update character set name = '田辺 富士子', profile = '二本向こうの通りの小さな店、
スナックほたるのママを三十五年。
六十三歳。あでやかで歯に衣着せず、
誰でも「あんた」と呼び、
歌はちょっと音痴。', advise_text = 'ねえ大将、あんたはこの屋台を
休んだことないでしょ。
疲れたりしないの？', advise_oyaji_text = '毎晩疲れてるさ。
でも疲れたのと
終わったのは違う。
閉めるのは扉だけだ。' where id = 6;
update appear_comments set comment = 'こんばんは。あたしの席、
あったまってる？よろしい。' where character_id = 6;
update check_comments set comment = 'ツケといて。うそよ、はい。' where character_id = 6;

update guchi set balloon_text = '常連さんが
どんどん引退よ。
失礼しちゃう。', guchi_title = '失礼な常連', guchi_detail = '三十五年ぶんのお客さんの、
古株がだんだん減っていく。
失礼しちゃう、と彼女は言う。
それでもボトルは棚に残してある。' where id = 701;
update guchi set balloon_text = 'また家賃が
上がったの。
大家は鬼よ。', guchi_title = '大家', guchi_detail = '昔はお客さんだった。彼女と
デュエットもした。彼女は忘れて
いないし、どうやら向こうも
忘れていない。' where id = 702;
update guchi set balloon_text = '若い子は
スナックに来ない。
アプリがあるから。', guchi_title = 'アプリがある', guchi_detail = '飲むためのアプリ、話すためのアプリ、
恋のためのアプリ。いいランプの下で
女に話を聞いてもらうアプリは
あるのかしら、と彼女は聞く。' where id = 703;
update guchi set balloon_text = '今夜「港の雨」を
歌ったら、お客が
三人泣いたのよ。', guchi_title = '港の雨', guchi_detail = '感動の涙だと彼女は言う。
一度だけ彼女の歌を聞いたことの
ある親父は、意見をひかえている。' where id = 704;
update guchi set balloon_text = 'ママは元気？って
誰も聞かないのよ。', guchi_title = 'ママは元気？', guchi_detail = '三十五年、人に聞いてばかりだった。
自分がどれほど聞いてほしかったか、
ここで口にするまで気づかなかった。', diary_comment = '元気かと聞いたら、
笑って、それから
一時間しゃべった。
もっと聞いてやろう。' where id = 705;
update guchi set balloon_text = '大家が飲みに
来たから、倍の
お代をとったわ。', guchi_title = '倍のお代', guchi_detail = '彼は黙って払った。それがお詫び
だったと彼女は思っている。
彼女もまた、黙って受けとった。' where id = 706;
update guchi set balloon_text = 'ほたる、閉めよう
かしら。三十五年
やったのよ。', guchi_title = 'ほたるを閉める？', guchi_detail = 'もう見えている天気について
聞くように、彼女はそう聞く。' where id = 707;
update guchi set balloon_text = '青木さんの車で
帰るの。あたしは
歌って彼は我慢。', guchi_title = '土曜の帰り道', guchi_detail = '毎週土曜の二時。道中ずっと歌って、
チップはあめ玉。あんたは最高の
お客さんよ、と彼女は言う。
彼に選択の余地はない。' where id = 708;
update guchi set balloon_text = 'あの看護師、
病棟の一服を
叱ったのよ。昔ね！', guchi_title = '病棟の一服', guchi_detail = '胆のうで一週間の入院。窓ぎわで
一本だけ。あの看護師のお説教は
伝説になった。彼女はいまだに
根に持っている。' where id = 709;
update guchi set balloon_text = '店を閉めてって
言った男がいたの。', guchi_title = '頼んだ男', guchi_detail = '彼女は店を選んだ。後悔はないと
言って、もう一杯たのむ。
それもひとつの後悔だ。', diary_comment = '男より店を選んだ。今でも
ときどき考えるそうだ。
選んだ道ってのは
そういうもんだ。' where id = 710;
update guchi set balloon_text = '閉めたら、
あの人たちの
ボトルはどこへ。', guchi_title = 'ボトル', guchi_detail = '棚のボトルには、名前を書いた紙の
札がついている。何年も前に
いなくなった名前もある。
彼女は毎週ほこりをはらう。' where id = 711;
update guchi set balloon_text = '閉めるかもって
大家に言ったら、
悲しそうだった。', guchi_title = '悲しそうな大家', guchi_detail = '家賃を上げたその男は、何かを
なくしたような顔で彼女を見た。
十年ぶりの正直な顔だった、と
彼女は言う。' where id = 712;
update guchi set balloon_text = '店の階段が、
ひざにこたえるの。
裏切り者！', guchi_title = '裏切りのひざ', guchi_detail = 'ほたるは急な階段の上にある。
三十五年、ヒールでのぼった。
今は、ひざと交渉しながらのぼる。' where id = 713;
update guchi set balloon_text = '小さな喫茶店は
どう？　昼間、
ケーキ、酔客なし。', guchi_title = '小さな喫茶店', guchi_detail = '冗談のように言ってから、
カーテンのことをこまかく話しだした。
カーテンについては、明らかに
考えつくしている。' where id = 714;
update guchi set balloon_text = 'あの看護師が店に
来て、朝まで。', guchi_title = '朝まで', guchi_detail = 'たばこのことで一時間言い合って、
それから朝までほかの話をした。
楽しかったとは、どちらも
認めようとしない。', diary_comment = '頑固な女がふたり、
同じ頑固だと知ったらしい。
ここで並んで座るのは
まだいやだそうだ。' where id = 715;
update guchi set balloon_text = '公園そばに
空き店舗！
明るくて安い！', guchi_title = '空き店舗', guchi_detail = '大きな窓と、目の前にバス停のある
小さな店。今週もう四回、前を
通った。たまたまよ、と彼女は言う。' where id = 716;
update guchi set balloon_text = '三十五年、
ひとさまの夜。
あたしの夜は？', guchi_title = 'ひとさまの夜', guchi_detail = '人の夜を楽しくすることに
人生を使ってきた。自分の夜は
いつ始まるのかしら、と
彼女は静かに聞く。' where id = 717;
update guchi set balloon_text = '公園の店も大家の
持ちもの。家賃は
半分でいいって！', guchi_title = '適正価格', guchi_detail = '半額で貸すと言い、これは商売だと
言った。彼女は、信じたふりを
してやった。' where id = 718;
update guchi set balloon_text = 'ボトルを、
お返ししていくわ。', guchi_title = 'ボトルを返す', guchi_detail = 'いなくなった常連の家族に
電話をかけはじめた。泣く人もいる。
ある奥さんは、夫のボトルで
最後の一杯を飲みたいと言った。', diary_comment = 'ボトルを一本ずつ
返してる。店の
閉め方ってのは
そうでなくちゃ。' where id = 719;
update guchi set balloon_text = '土曜が最後の夜。
来ないでよ！', guchi_title = 'ほたる最後の夜', guchi_detail = '三十五年。最後の一夜、最後の
「港の雨」。来ないでと言いながら、
全員に時間を二回ずつ教えている。', diary_comment = '来るなと言って、時間を
二回教えていった。
土曜は早じまいだ。
一度だけな。' where id = 720;

update ending set text_1 = 'ほたるの最後の夜は、にぎやかだった。

来ないでと言われた者が、みんな来た。
ママは「港の雨」を三回歌った。
三回目は、誰も笑わなかった。

二時、店の前に小さな町のバスが
止まった。回送、灯りはついたまま。
運転手が借りてきたのだ。', text_2 = 'ひと月後、公園のそばに喫茶店が
できた。大きな窓と、とても
こだわりのあるカーテン。

町のバスは店のまん前に止まる。
運転手は十時にそこでコーヒーを飲み、
くだらないだじゃれを言う。
あんたは最高のお客さんよ、と
ママは言う。' where id = 7;

-- 石川大地（夜間の道路工事） --------------------------------------------------

update character set name = '石川 大地', profile = '夜間の道路工事の作業員、二十四歳。
北の農村の出身。体は大きく、
気はやさしくて、とても礼儀正しい。
三人前食べて、仕送りをしている。', advise_text = '大将…母ちゃんが帰ってこいって。
でも俺、ここが好きなんす。仕事も。
残るのって、わがままっすかね。', advise_oyaji_text = 'なら残って、
家まで道を
作ってやれ。いい道は
行き帰りできる。' where id = 7;
update appear_comments set comment = 'ほこりっぽくてすんません！
大盛りでお願いします！' where character_id = 7;
update check_comments set comment = 'ごちそうさまっす！
掘ってきます！' where character_id = 7;

update guchi set balloon_text = '同じ穴を
三晩掘りました。
いい穴っす。', guchi_title = 'いい穴', guchi_detail = 'ガス管、水道管、それからケーブル。
三つの会社、三つの夜、ひとつの穴。
それでも大地は誇らしげだ。' where id = 801;
update guchi set balloon_text = 'タクシーの人が
うちのコーンに
どなったんす。', guchi_title = 'コーンに怒鳴る', guchi_detail = 'コーンは返事をしなかった。
大地がかわりにあやまった。
彼はいろんなことにあやまる。' where id = 802;
update guchi set balloon_text = '母ちゃんの米が
恋しい。都会の米は
さびしい米っす。', guchi_title = 'さびしい米', guchi_detail = '家では米は自分の田んぼで
とれた。ここでは駅前の店の
プラスチックの容器に入っている。' where id = 803;
update guchi set balloon_text = 'クロがお手を
覚えました！
動画来たっす！', guchi_title = 'クロのお手', guchi_detail = 'クロは家の犬で、風格のある黒い
雑種だ。大地は休憩のたびに、
その動画をもう四十回は見ている。' where id = 804;
update guchi set balloon_text = '仕送りしたら、
母ちゃんは米で返す', guchi_title = '米で返す', guchi_detail = '毎月、米袋がひとつ届く。
「ちゃんと食べなさい」のメモつき。
炊飯器がないことは、
まだ言っていない。', diary_comment = '母は米を送り、息子は
金を送る。どっちも
会いたいとは言わねえ。
米が言ってるがな。' where id = 805;
update guchi set balloon_text = 'タクシーの人が
コーンにあやまって
くれました。', guchi_title = 'おわび', guchi_detail = '次の晩に来て、コーンにほんの少し
頭を下げた。大地もコーンを
代表して、頭を下げ返した。' where id = 806;
update guchi set balloon_text = '親方に、免許
取れって言われた。
こわいっす。', guchi_title = '免許', guchi_detail = '重機の免許。取れば油圧ショベルに
乗れて、給料も上がって、
一人前になれる。試験には筆記がある。
こわいのは、その筆記だ。' where id = 807;
update guchi set balloon_text = 'あの看護師さんに
手を治してもらって
叱られました。', guchi_title = '看護師さんのお叱り', guchi_detail = '鉄板のふちで切った手、夜の救急外来。
桜井さんは包帯を巻きながら、十分間
彼を叱った。いい思い出だと彼は言う。' where id = 808;
update guchi set balloon_text = '四杯食べました！
記録っすか？', guchi_title = '四杯', guchi_detail = '記録ではない、と親父は言う。
記録は先週の火曜、
大地自身の五杯だ。' where id = 809;
update guchi set balloon_text = '母ちゃんが腰を
痛めた。平気って。', guchi_title = '平気じゃない', guchi_detail = '姉から電話があった。母がまた
ひとりで米袋を運んでいるという。
金を送った。本当は自分を
送りたかった。', diary_comment = '二か所に同時にいたいんだ。
いい息子はみんなそうだ。
それができるのは
心だけだがな。' where id = 810;
update guchi set balloon_text = '筆記試験の漢字、
読めないのが
あるっす。', guchi_title = '難しい漢字', guchi_detail = '子ども用の漢字辞典を買った。
休憩中、作業灯の下で、
ひっくり返したバケツに座って読む。' where id = 811;
update guchi set balloon_text = '試験、落ちました。
二点差。
二点っす！', guchi_title = '二点', guchi_detail = '実技は満点だった。筆記に二点
足りなかった。平気です、と言う。
たまごを六個たのんだ。' where id = 812;
update guchi set balloon_text = '現場に車を
止められた。
できたての道に！', guchi_title = 'できたての道', guchi_detail = '真新しいアスファルトにタイヤの跡。
大地は生まれてから一度も大声を
出したことがない。今回は危なかった。' where id = 813;
update guchi set balloon_text = '学生さんが漢字を
教えてくれる。
厳しいっす！', guchi_title = '厳しい先生', guchi_detail = 'はるかがカウンターで単語カードを
めくる。正解するとカウンターを
たたく。やめてくれと親父に
言われている。' where id = 814;
update guchi set balloon_text = '母ちゃんが、
畑のために帰れって', guchi_title = '帰ってこい', guchi_detail = '母が頼んできたのは初めてだ。
ずっと「好きにしなさい」と
言ってきた人だ。それ以来、
よく眠れていない。', diary_comment = '頼まない母親が
頼んだ。つらいな。
でも畑のためじゃない、
息子に会いたいんだ。' where id = 815;
update guchi set balloon_text = '再挑戦っす！
試験前に四杯。
げん担ぎっす。', guchi_title = 'げん担ぎの四杯', guchi_detail = 'おでんは縁起がいいと決めたらしい。
親父は訂正しなかった。
縁起に口を出すのは、親父の
役目じゃない。' where id = 816;
update guchi set balloon_text = '地元よりここが
好きって、
わがままっすか。', guchi_title = 'わがまま？', guchi_detail = '夜の町も、作業灯も、仲間も好きだ。
好きなことに、うしろめたさを
感じている。その話をするときは、
食べるのが少しゆっくりになる。' where id = 817;
update guchi set balloon_text = '親方が、俺を
二番手にって。
俺を！', guchi_title = '二番手', guchi_detail = '受かれば、自分の班をもたせて
もらえる。「俺を」と三回言った。
本当かどうか、確かめるように。' where id = 818;
update guchi set balloon_text = '実家の農道、
俺が直せるっす。', guchi_title = '実家の農道', guchi_detail = '村への道は毎年春に水につかる。
免許と、機械と、長い夏休みが
あれば、自分の手で直せる。', diary_comment = '母ちゃんの道を
自分の手で直す。
それが答えだ。
おれのよりいい。' where id = 819;
update guchi set balloon_text = '受かった！
二番目の報告っす！', guchi_title = '合格！', guchi_detail = '試験場からずっと走ってきた。
母は電話の向こうで泣き、
クロがほえた。親父は二番目で、
それでかまわない。', diary_comment = '今夜は五杯。
新記録、おごりだ。
いい道は、腹ごしらえ
から始まる。' where id = 820;

update ending set text_1 = '初夏のある夜、屋台の前の道が
通行止めになった。

コーンが並び、作業灯がともり、
とても大きな若い親方の率いる
小さな班が、踏切からちょうちんまで、
ゆっくりと、完璧に、
新しいアスファルトを敷いていった。', text_2 = '夜明け、みんなはバケツを並べて座り、
親父が全員に食べさせた。

八月、親方は夏休みを取った。
九月に写真が届いた。緑の田んぼを
抜ける、なめらかな新しい道。
得意げなおばあさん。
そして、お手をする黒い犬。' where id = 8;

-- 親父のひとり酒と、大団円 ----------------------------------------------------

update ending set text_1 = 'その夜、屋台には誰もいなかった。
ずいぶん久しぶりのことだった。

親父はカウンターの客の側にまわり、
客の椅子に腰かけて、
自分のために一杯ついだ。

三十年。上司と大家、試験とひざ、
電車と母親と海の話を聞いてきた。
自分のことは、一度も話さなかった。
誰も聞かなかったし、
それでいいと思っていた。

六十八になった。手はにぶくなった。
朝、鍋が前より重く感じる日もある。

「さて」と、親父はちょうちんに言った。
「で、おれはどうなんだい」

ちょうちんは、いつもどおり黙っていた。
踏切の警報機が鳴りはじめた。' where id = 9;

update ending set text_1 = 'みんなが一度にやってきた。
屋台はそんなふうにはできていない。

高いビールを提げた課長。
制帽の駅員。真ちゅうの札を
小脇にかかえた信号係。
言い合いながら来た看護師と
喫茶店のママ。外に町のバスを
止めたタクシーの運転手。
雑誌を持った物書き。
北の米袋をかついだ親方。

八人に、椅子が三つ。

「座ってください、大将」と看護師が
言った。「今夜は、私たちが聞く番」', text_2 = 'そうして三十年ではじめて、
親父がぐちをこぼした。

ひざのこと。天気のこと。
昔ほどうまくない大根のこと。

みんな、ひとことも聞きもらさなかった。

それから踏切が鳴り、終電が通りすぎ、
ちょうちんは灯ったままだった。
これからも、ずっと。

屋台の番を、ありがとう。' where id = 10;
