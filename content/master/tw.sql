-- Traditional Chinese (Taiwan) words for the rows of shared.sql: the same
-- story as en.sql and jp.sql, told in Taiwan Mandarin rather than translated
-- line by line. Line breaks are part of the texts: balloons hold three lines
-- of nine characters at size 20, windows lines of eighteen at size 30 (food
-- details seventeen), the owner's replies ten beside his picture.

-- System messages -------------------------------------------------------------

update system set message = '歡迎光臨！坐坐坐。' where key = 'WELCOM_TEXT';
update system set message = '一共%d日圓。
下次再來啊。' where key = 'CHECK_PRE_TEXT';
update system set message = '這位客人好像越來越
把這裡當自己家了。' where key = 'GUEST_LEVEL_UP_DETAIL';
update system set message = '攤子開張的那一夜' where key = 'OYAJI_TAB_OP_TEXT';
update system set message = '老闆獨酌的夜' where key = 'OYAJI_TAB_ED1_TEXT';
update system set message = '八個人，三張椅子' where key = 'OYAJI_TAB_ED2_TEXT';
update system set message = '今晚就收攤了嗎？' where key = 'EXIT_TITLE_TEXT';
update system set message = '收到紅包%d日圓！' where key = 'REWARD_MONEY_TEXT';
update system set message = '生意興隆！客人擠爆了！' where key = 'REWARD_FEVER_TEXT';
update system set message = '現在沒辦法
儲存進度。' where key = 'SAVE_FAILED_TEXT';
update system set message = '又可以
儲存進度了。' where key = 'SAVE_WORKS_TEXT';
update system set message = '平交道的警鈴整夜響個不停，
在鐵道高架橋下的暗處，
有一攤掛著紅燈籠的關東煮。

老闆擺這個攤子已經三十年了。
他話不多，但很會聽。

末班車都開走了，
一整天的疲憊還黏在身上：
從來不聽人說話的上司、搞砸的考試、
怎麼也熬不完的夜班。
客人在吧檯前坐下，
把這些一件一件，留在這裡。

湯頭清淡，牢騷很重。
這就是這門生意。

輕飄飄浮起來的牢騷，
趁它們飛走以前接住吧。
鍋子可別讓它空了。
好好聽下去，一個接一個，
客人會找到他們一直在找的東西。

警鈴響了。
燈籠亮了。
歡迎光臨。' where key = 'OPENING_TEXT';

-- Foods -----------------------------------------------------------------------

update food set name = '白蘿蔔', detail = '切成厚片，慢慢燉到吸飽湯汁的
白蘿蔔。老闆說：「一攤關東煮
行不行，看蘿蔔就知道。」
說得一點也沒錯。' where id = 0;
update food set name = '蛋', detail = '整顆蛋先煮熟，再泡在湯裡一整天，
泡成了老燈籠般的顏色。' where id = 1;
update food set name = '蒟蒻', detail = 'Q彈的三角形蒟蒻。本身幾乎
沒有味道，卻什麼都吸得進去。
零罪惡感。' where id = 2;
update food set name = '竹輪', detail = '烤過的魚漿做成的管子。
中間那個洞，是為了吸湯汁，
還是為了偷看這個世界？' where id = 3;
update food set name = '油豆腐', detail = '外皮酥脆，裡面軟嫩。
很久都不會冷掉，
就像一場聊得投機的談話。' where id = 4;
update food set name = '蒟蒻絲結', detail = '打成小結的透明細絲。
筷子一夾就滑走，
但對腸胃很溫柔。' where id = 5;
update food set name = '雁擬豆腐', detail = '拌入紅蘿蔔和牛蒡的炸豆腐。
名字「雁擬」是「假裝成雁肉」
的意思，不過誰也沒被騙到。' where id = 6;
update food set name = '半片', detail = '在鍋裡鼓得圓滾滾、
白白軟軟的魚漿。
趁它還沒消風，快點吃吧。' where id = 7;
update food set name = '麻糬福袋', detail = '油豆皮做的袋子裡包著麻糬，
再用葫蘆乾綁起來。
像拆禮物一樣打開來吃吧。' where id = 8;
update food set name = '薩摩炸魚餅', detail = '微甜的金黃色炸魚餅。
每一攤都有自己的味道，
老闆家的加了薑。' where id = 9;
update food set name = '昆布結', detail = '打成結的昆布。
讓湯頭有了深度，
卻什麼回報都不要。' where id = 10;
update food set name = '馬鈴薯', detail = '整顆燉到鬆軟的馬鈴薯。
夾的時候輕一點：
它等了一整晚，
就等著這一刻散開。' where id = 11;
update food set name = '沙丁魚丸', detail = '沙丁魚漿拌上薑，
用手搓成的魚丸。
味道濃郁，帶點野味，
配熱清酒剛剛好。' where id = 12;
update food set name = '高麗菜捲', detail = '用高麗菜包住絞肉，
再用葫蘆乾綁好。
吃得到某個人家裡的味道。' where id = 13;
update food set name = '牛筋', detail = '燉了好幾個小時、
燉到入口即化的牛筋串。
放了它，湯頭就再也
回不去了。' where id = 14;
update food set name = '章魚', detail = '為了保留軟嫩口感，
慢慢燉煮的章魚腳。
煮它需要耐心，吃它
需要一點勇氣。' where id = 15;
update food set name = '番茄', detail = '剝了皮、在湯裡溫熱的
整顆番茄。
老常客一開始碎碎念，
然後又加點了一顆。' where id = 16;
update food set name = '老闆的手工蝦丸', detail = '蝦仁和山藥用手打到綿密，
再添上一點柚子香。
老闆一晚只做幾顆，
只給他喜歡的客人。' where id = 17;

-- Tadashi Mori, section chief -------------------------------------------------

update character set name = '森正', profile = '文具公司的課長，四十八歲。
唯一的優點是有禮貌。
夾在愛訓話的經理和準時下班的
部下中間，今晚也被壓得
扁扁的。', advise_text = '老闆……我女兒已經整整一年
沒跟我說話了。
我到底該跟她說什麼？', advise_oyaji_text = '別急著說，
要問她。
然後好好聽，
像我平常那樣。' where id = 0;
update appear_comments set comment = '啊，晚安。有位子給
一個累壞的男人嗎？' where character_id = 0;
update check_comments set comment = '謝謝招待。
明天又要上班了。' where character_id = 0;

update guchi set balloon_text = '又加班了。
我們課的燈
從來沒關過。', guchi_title = '永遠不熄的燈', guchi_detail = '整棟大樓最後一層亮著燈的，
就是森先生那一層。每天晚上
也都是他自己關燈，
活像一個帶著名片的警衛。' where id = 101;
update guchi set balloon_text = '經理訓話
四十分鐘，
內容：沒有。', guchi_title = '沒有內容的訓話', guchi_detail = '每週一，經理都要談「拚勁」。
森先生開始幫他計時了。
最高紀錄是五十二分鐘。' where id = 102;
update guchi set balloon_text = '上次九點前
下班，是什麼
時候啊？', guchi_title = '九點以前', guchi_detail = '他想了半天，想不起來。
大概是女兒上小學的那一年吧。' where id = 103;
update guchi set balloon_text = '新人六點
準時下班。
很好啊。', guchi_title = '準時六點', guchi_detail = '他笑著這麼說。一半是不爽，
另一半是真心想知道，
到底要怎樣才能那樣下班。' where id = 104;
update guchi set balloon_text = '女兒叫我
只會叫「欸」。', guchi_title = '只有一聲「欸」', guchi_detail = '不是「爸」，也不是「爸比」。
「欸，讓開。」「欸，遙控器。」
連這些他都很珍惜，
他自己也承認有點可悲。', diary_comment = '會數孩子跟他講了
幾句話的男人，
還是個好爸爸。
他只是忘了要問。' where id = 105;
update guchi set balloon_text = '今天的訓話
有續集。
下週待續。', guchi_title = '續集', guchi_detail = '經理學會了「留懸念」。
森先生學會了原子筆
也能寫在手掌上。' where id = 106;
update guchi set balloon_text = '釘書機算是
一份事業嗎？
我賣三十種。', guchi_title = '三十種釘書機', guchi_detail = '每一款他都能靠重量和聲音
認出來。功夫是真的，
只是這到底有沒有意義，
他完全沒把握。' where id = 107;
update guchi set balloon_text = '那位先生的手，
跟我爸的手
好像啊。', guchi_title = '父親的手', guchi_detail = '旁邊那位退休號誌員的手，
粗得像樹根。森先生的父親
也是靠雙手吃飯的人，
從來沒喊過一聲累。' where id = 108;
update guchi set balloon_text = '末班車擠爆，
公事包跑到
別節車廂！', guchi_title = '爆滿的末班車', guchi_detail = '公事包被擠到三個人之外，
貼在車門上。
到了終點站才終於團聚。' where id = 109;
update guchi set balloon_text = '跟老婆傳訊息，
明明住同一間。', guchi_title = '同一個家裡傳訊息', guchi_detail = '她在他起床前出門，
他在她睡著後回家。
冰箱門上的便條，
就是兩個人的對話。', diary_comment = '冰箱上的便條
也是情書。不過偶爾
還是要當面
回個話啊。' where id = 110;
update guchi set balloon_text = '工作二十六年。
做出來的是
檔案整理法。', guchi_title = '年資二十六年', guchi_detail = '二十二歲那年春天進公司。
他想出來的檔案整理法，
三個樓層都在用，
卻沒人知道是他發明的。' where id = 111;
update guchi set balloon_text = '我以前啊，
本來想當
老師的。', guchi_title = '沒當成的老師', guchi_detail = '教師甄試考上了，卻沒去。
父親生病，公司的薪水比較好。
他說他不後悔。
這句話他說了兩次。' where id = 112;
update guchi set balloon_text = '膝蓋的聲音
比影印機
還吵。', guchi_title = '嘎吱作響的膝蓋', guchi_detail = '他那層的影印機出了名地吵。
爬樓梯的時候，森先生的膝蓋
正在跟它一較高下。' where id = 113;
update guchi set balloon_text = '女兒知道
爸爸整天
在做什麼嗎？', guchi_title = '爸爸的一天', guchi_detail = '她大概以為他整天都在開會。
他很想告訴她：差不多是這樣，
而且都是為了妳。' where id = 114;
update guchi set balloon_text = '她兩次的發表會
我都沒去成。', guchi_title = '兩次發表會', guchi_detail = '九歲的鋼琴，十二歲的鋼琴。
兩次都碰上重要的會議。
那些會議在開什麼，
他早就想不起來了。', diary_comment = '沒去的發表會，
他每一場都記得；
開過的會一場也不記得。
這就是答案。' where id = 115;
update guchi set balloon_text = '今晚買了
比較貴的啤酒。
別說出去喔。', guchi_title = '好一點的啤酒', guchi_detail = '小小的叛逆。他在月台上慢慢喝，
有那麼十分鐘，
覺得自己像在放假。' where id = 116;
update guchi set balloon_text = '如果我請一天假，
會有人發現嗎？', guchi_title = '會有人發現嗎？', guchi_detail = '他怕兩種答案：
少了他，一切都會垮掉；
還有，什麼都不會垮。' where id = 117;
update guchi set balloon_text = '女兒好像
想當老師。
她沒跟我說。', guchi_title = '想當老師的女兒', guchi_detail = '廚房桌上有一份招生簡章。
教育學系。他讀了兩遍，
再一分不差地放回原處。' where id = 118;
update guchi set balloon_text = '女兒班上園遊會
要擺關東煮攤。', guchi_title = '園遊會的攤位', guchi_detail = '太太寫在冰箱的便條上：
星期五，歡迎家長來幫忙。
森先生已經讀了十一遍。', diary_comment = '不打算去的人，
不會把便條
讀十一遍。
他會去的。' where id = 119;
update guchi set balloon_text = '星期五我請假。
二十年來頭一次。', guchi_title = '星期五請假', guchi_detail = '說出口，就成真了。
這週的訓話，
就讓經理講給別人聽吧。', diary_comment = '教他怎麼切蘿蔔。
皮削厚一點，火小一點，
不要急。
跟人一樣。' where id = 120;

update ending set text_1 = '星期五晚上，森先生沒有來。

攤子很安靜，老闆把蘿蔔燉得
比平常久了一點，
好像在幫誰保溫似的。

星期一，一個沒貼郵票的信封，
被塞在燈籠底下。', text_2 = '裡面是一張照片。
熱氣蒸騰的園遊會帳篷裡，
一個穿著借來的圍裙的男人，
笑著舀關東煮。
他旁邊的女孩，眉毛跟爸爸一樣
一本正經，高高舉著招牌。

背面是工整的字跡：
「蘿蔔最先賣完。——森」' where id = 1;

-- Haruka Nishino, student -----------------------------------------------------

update character set name = '西野遙', profile = '經濟系二年級學生，其實是個
隱藏版鐵道迷。在家庭餐廳打工，
很怕找工作，
講話速度是別人的兩倍。', advise_text = '老闆，我想去鐵路公司上班。
可是我爸媽要我進「正經的公司」。
要先跟他們說，還是之後再說？', advise_oyaji_text = '先跟妳自己
說清楚再說。
聽起來，
妳已經說了。' where id = 1;
update appear_comments set comment = '晚安！蛋好了沒？
快說好了！' where character_id = 1;
update check_comments set comment = '哇，好好吃喔！
掰掰！' where character_id = 1;

update guchi set balloon_text = '經濟學就是
假裝有感情的
數學嘛。', guchi_title = '有感情的數學', guchi_detail = '選經濟系，是因為聽起來很穩。
讀了三個學期，早上十點以前
還是分不清供給和需求。' where id = 201;
update guchi set balloon_text = '有客人嫌
聖代太冰，
來客訴耶。', guchi_title = '太冰的聖代', guchi_detail = '在家庭餐廳，客人永遠是對的，
就算他對冰淇淋的看法是錯的。' where id = 202;
update guchi set balloon_text = '大家都有
人生規劃，
我只有時刻表。', guchi_title = '大家的規劃', guchi_detail = '朋友們都在聊實習。
遙能背出四條路線的末班車，
但這還不算是一份工作。
暫時還不算。' where id = 203;
update guchi set balloon_text = '23點42分的快車
今天聲音不一樣！
你聽你聽！', guchi_title = '23點42分的快車', guchi_detail = '她光聽聲音就能分辨是哪班車，
在學校從沒跟任何人說過。
每晚都聽著那些聲音的老闆，
只是點點頭。' where id = 204;
update guchi set balloon_text = '我媽說火車是
興趣，不是未來。', guchi_title = '興趣與未來', guchi_detail = '媽媽沒有惡意。
只是這位媽媽在冰箱上
貼了一張高普考的日程表。', diary_comment = '她媽媽錯了，
但是錯在太疼她。
這種錯，
要慢慢來。' where id = 205;
update guchi set balloon_text = '聖代那個人
又來了。這次
叫我加熱。', guchi_title = '聖代再臨', guchi_detail = '她推薦熱可可，
他說那又不是聖代。
遙到現在還在想這件事。' where id = 206;
update guchi set balloon_text = '求職套裝
大家穿起來
都像喪服耶。', guchi_title = '黑色套裝', guchi_detail = '整個校園都換上了同一款黑西裝。
遙說，那看起來像是
大家個性的告別式。' where id = 207;
update guchi set balloon_text = '源爺聽汽笛
就知道是哪班車，
超強！', guchi_title = '汽笛達人', guchi_detail = '大川先生光靠汽笛聲，就說中了
最後四班車。遙從此叫他「師父」，
他本人假裝很討厭。' where id = 208;
update guchi set balloon_text = '考卷上畫火車
有加分嗎？
……沒有。', guchi_title = '沒有加分', guchi_detail = '第四題要畫需求曲線。
遙畫了一條曲線。
上面也許跑著一列火車。' where id = 209;
update guchi set balloon_text = '朋友都去實習，
我只拿到聖代。', guchi_title = '免費的聖代', guchi_detail = '她幫忙代了三次班，
店長請她吃的。那是這禮拜
最開心的一件事，
這讓她有點擔心。', diary_comment = '跟別人比，就像
一邊吃關東煮，
一邊盯著
別人的碗。' where id = 210;
update guchi set balloon_text = '想做要戴
帽子的工作，
很怪嗎？', guchi_title = '戴帽子的工作', guchi_detail = '站務員都戴著制服帽。
比起經濟學課本，
她看帽子照片的時間多太多了。' where id = 211;
update guchi set balloon_text = '去了一次面試，
說了四十次
「呃」。', guchi_title = '四十次「呃」', guchi_detail = '事後她憑記憶算出來的。
面試官很厚道，沒有算。
至少，沒說出口。' where id = 212;
update guchi set balloon_text = '室友偷吃我的
優格，只留下
蓋子。', guchi_title = '蓋子', guchi_detail = '優格沒了，只剩一個蓋子，
擺在架上，像一份簽了名的自白書。
遙開始在東西上寫名字了。' where id = 213;
update guchi set balloon_text = '鐵路公司的考試
要考數學，
真的數學！', guchi_title = '真的數學', guchi_detail = '看來經濟學還是有點用處的。
她希望大家把這件事記下來。' where id = 214;
update guchi set balloon_text = '要是沒考上，
認真就穿幫了。', guchi_title = '認真', guchi_detail = '不去試比較輕鬆，她說。
這樣就沒人知道，
也可以假裝自己根本不在乎。', diary_comment = '嘴上說不在乎的，
最認真。她已經
站在懸崖邊了。
讓她跳吧。' where id = 215;
update guchi set balloon_text = '我對這個車站
比對學校
還熟。', guchi_title = '真正的校園', guchi_detail = '哪張長椅比較暖、
哪台自動販賣機會吃零錢、
哪隻鴿子是老大，她全都知道。' where id = 216;
update guchi set balloon_text = '如果夢想的工作
只是一時的
感覺怎麼辦？', guchi_title = '一時的感覺', guchi_detail = '有些晚上她會想：
自己喜歡的是火車，
還是喜歡看火車開走？' where id = 217;
update guchi set balloon_text = '對著貓練習
面試，
「呃」零次！', guchi_title = '面試練習', guchi_detail = '貓是很嚴格的面試官，
面到一半就離席了。
遙把這當作是成功。' where id = 218;
update guchi set balloon_text = '舊號誌站
聽說要拆了。', guchi_title = '舊號誌站', guchi_detail = '大川先生悄悄告訴她的。
她因此更想去鐵路上班了，
理由她也說不上來。', diary_comment = '老人愛過的工作，
年輕人想接著做。
工作就是這樣
傳下去的。' where id = 219;
update guchi set balloon_text = '我偷偷去應徵
鐵路公司了！', guchi_title = '偷偷應徵', guchi_detail = '半夜兩點，趁自己還沒把自己
勸退之前，送出去了。
星期一面試。然後她
直接來了這裡。', diary_comment = '多送她一顆蛋。
蛋可以壯膽，
她會需要的。' where id = 220;

update ending set text_1 = '平交道也迎來了春天。

某天晚上，聽見23點42分快車的
聲音，老闆從鍋子前抬起頭，
看見對面月台上，站著一位
戴著有點太大的制服帽的站務員。', text_2 = '她一看見燈籠，就用整隻手臂
拚命揮手，
一點也不像穿制服的人該有的樣子。

老闆舉起湯杓回應。
電車準時開走了。' where id = 2;

-- Genzo Okawa, retired signalman ----------------------------------------------

update character set name = '大川源三', profile = '在這攤子前的平交道，
當了四十年號誌員。七十一歲。
頑固、嘴巴壞，意見特別多。
每天被老婆押著去走路。', advise_text = '……老闆。那個要拆的號誌站，
要我去剪綵咧。
我到底該不該去？', advise_oyaji_text = '去吧。總得有人
好好送它
最後一程。
你最適合。' where id = 2;
update appear_comments set comment = '哼，還開著啊。
很好。' where character_id = 2;
update check_comments set comment = '好了，君江在等我。
走啦。' where character_id = 2;

update guchi set balloon_text = '整天滑手機，
大家都低著頭。
又不是牛。', guchi_title = '低頭族', guchi_detail = '數月台上低頭滑手機的人，
是他每天的功課。最高紀錄四十一人。
沒有一個人抬起頭，
發現他正在數。' where id = 301;
update guchi set balloon_text = '君江那傢伙，
要我每天
走八千步！', guchi_title = '八千步', guchi_detail = '生日那天，老婆送他一個計步器。
他叫它「獄卒」。
他從來沒有一天沒達標。' where id = 302;
update guchi set balloon_text = '退休啊，
就是累過一次
再累一次。', guchi_title = '退而不休', guchi_detail = '他當笑話在講，
已經講了六年。
對他自己來說，
已經沒那麼好笑了。' where id = 303;
update guchi set balloon_text = '新的平交道警鈴
太斯文了。
鈴就該用吼的！', guchi_title = '太斯文的警鈴', guchi_detail = '以前的警鈴噹噹噹地響，
現在的只會叮鈴叮鈴。
照大川先生的說法，這既危害公安，
也是對他個人的侮辱。' where id = 304;
update guchi set balloon_text = '四十年過去，
電車照樣準時。', guchi_title = '少了我也一樣', guchi_detail = '他幾乎每晚都在攤子上
望著平交道。每班車都準時。
這該驕傲還是該失落，
他自己也拿不定主意。', diary_comment = '電車準時，
也是因為他當年
教得好。
我不會跟他說就是了。' where id = 305;
update guchi set balloon_text = '獄卒說7999步。
我又出去
補一步。', guchi_title = '最後一步', guchi_detail = '晚上十一點，他走到街尾
再走回來。君江在窗邊
看著他笑。' where id = 306;
update guchi set balloon_text = '孫子問我
號誌員在做什麼，
我答不出來。', guchi_title = '號誌員的工作', guchi_detail = '做了四十年，卻找不到
小孩會喜歡的說法。「我保護大家。」
「像超級英雄嗎？」
「不是。」他說。' where id = 307;
update guchi set balloon_text = '那個護士說
我鹽分太高。
哼。', guchi_title = '鹽分太高', guchi_detail = '櫻井小姐看看他的碗，
再看看他。從那以後，
他點過兩次清淡的湯頭。
他本人不承認。' where id = 308;
update guchi set balloon_text = '現在的年輕人喔。
不過，也是有
像樣的啦。', guchi_title = '像樣的年輕人', guchi_detail = '他盯著沒有人的方向這麼說。
通常是那個學生坐的方向。' where id = 309;
update guchi set balloon_text = '到現在還是
4點10分就醒。', guchi_title = '清晨四點十分', guchi_detail = '二十年來，他都是四點半上工。
退休的通知，
他的身體還沒收到。', diary_comment = '工作沒了，
還守著工作時間的
男人是有的。
這也是一種忠誠。' where id = 310;
update guchi set balloon_text = '明年春天，
跟君江就五十年了。
送什麼好？', guchi_title = '金婚', guchi_detail = '他們的金婚紀念日。
他覺得送花不太夠，
而計步器已經送過了。' where id = 311;
update guchi set balloon_text = '那晚的事故，
我沒跟君江
說過。', guchi_title = '那一晚的事故', guchi_detail = '八二年冬天，一輛車卡在鐵軌上。
他讓電車在一百公尺前停了下來，
回到家，一句話也沒說。' where id = 312;
update guchi set balloon_text = '車站的長椅
被移走了。
為什麼！', guchi_title = '被移動的長椅', guchi_detail = '往左移了兩公尺。
他寫了一封抗議信，
寫了整整四張信紙。' where id = 313;
update guchi set balloon_text = '號誌站
空了，也還是
抬頭挺胸。', guchi_title = '空蕩蕩的號誌站', guchi_detail = '平交道旁那間小小的木造號誌站，
換了新系統以後就一直關著。
他每天都特地
從它前面經過。' where id = 314;
update guchi set balloon_text = '跟君江說了。
她早就知道。', guchi_title = '她早就知道', guchi_detail = '她八二年就在報紙上讀到了，
等他親口說，等了四十年。
然後，她幫他泡了杯茶。', diary_comment = '老婆都知道的。
她們只是在等，
看我們肯不肯說。
他終於說了。' where id = 315;
update guchi set balloon_text = '哈！那個學生
模擬考及格了。
了不起。', guchi_title = '模擬考', guchi_detail = '他講得像是自己的功勞。
說不定真的是：整整一個月，
出時刻表考題給她練習的，
就是他。' where id = 316;
update guchi set balloon_text = '工作沒了的
男人，算什麼？
嗯？', guchi_title = '工作沒了以後', guchi_detail = '他像在下戰帖一樣問。
從沒退休過的老闆，
也不假裝自己知道答案。' where id = 317;
update guchi set balloon_text = '有些晚上，
我還是會聽見
那陣煞車聲。', guchi_title = '煞車聲', guchi_detail = '鋼鐵磨著鋼鐵，火花濺在雪地上。
在一班車和下一班車之間的寂靜裡，
他聽得見。自從跟君江說了以後，
就比較少聽見了。' where id = 318;
update guchi set balloon_text = '君江叫我最後
一天一定要去。', guchi_title = '老婆說去', guchi_detail = '沒人拜託，她就把他的舊制服
燙好了。大致還穿得下。
他還沒答應。', diary_comment = '他還沒決定，
她就先燙好了。
好老婆就像好號誌：
永遠快一步。' where id = 319;
update guchi set balloon_text = '要在我的號誌站
剪綵？開玩笑！', guchi_title = '剪綵', guchi_detail = '有市長和銅管樂隊的告別典禮。
他們要找在那裡做最久的人，
就是他，而他氣得要命。', diary_comment = '他生氣，
是因為他愛它。
不然誰會為了一間
木頭小屋氣成這樣。' where id = 320;

update ending set text_1 = '典禮那天早上，天色灰濛濛的，很冷，
正是他喜歡的天氣。

那支舊拉桿為了表演，重新接上了。
市長致詞，
銅管樂隊奏起輕快的曲子。
大川先生穿著燙得筆挺的制服站著，
一個字也沒聽進去。', text_2 = '輪到他時，他俐落地拉了一次拉桿，
就像他拉過的那四萬次一樣。
舊號誌機的臂板落了下來。
遠處有列車鳴起汽笛，
君江哭了。

那天晚上，攤子上釘了一塊小小的銅牌：
「第三平交道號誌站」。
他說是送給老闆的。
然後每晚都坐在它底下。' where id = 3;

-- Yuko Sakurai, night-shift nurse ---------------------------------------------

update character set name = '櫻井優子', profile = '山丘上那家醫院的夜班護理師。
三十四歲。面不改色地講冷笑話，
吃飯速度跟急診一樣快。
擔心每一個人，除了自己。', advise_text = '老闆，我可以累成這樣嗎？
病房裡的其他人好像都沒事。', advise_oyaji_text = '半夜會累，
是因為心裡
掛著別人。休息吧，
夜晚會等妳。' where id = 3;
update appear_comments set comment = '晚安。油豆腐，麻煩了。
我只有二十分鐘。' where character_id = 3;
update check_comments set comment = '好，回病房了。
保重。' where character_id = 3;

update guchi set balloon_text = '上班十二小時，
燃料是
罐裝玉米濃湯。', guchi_title = '罐裝玉米濃湯', guchi_detail = '三樓的自動販賣機有賣熱的。
她把它當成一種主食。
老闆則把它當成一種求救訊號。' where id = 401;
update guchi set balloon_text = '病人以為
夜班護理師
都在睡覺。哈。', guchi_title = '都在睡覺', guchi_detail = '凌晨兩點到四點之間，她巡了
三十一床，回應了十一次呼叫鈴，
而且，並沒有在睡覺。' where id = 402;
update guchi set balloon_text = '上次特地
去看太陽，
是什麼時候？', guchi_title = '特地去看太陽', guchi_detail = '每天早上下班回家，她都會瞇著眼
看到太陽。她指的是像在海邊的人
那樣，好好地看一次。' where id = 403;
update guchi set balloon_text = '新來的醫生，
字像喝了咖啡的
蜘蛛在爬。', guchi_title = '蜘蛛字', guchi_detail = '她開始把他寫的醫囑拍下來，
拿到燈光下照著看。
沒有用。' where id = 404;
update guchi set balloon_text = '凌晨三點，
又站著吃晚餐。', guchi_title = '三點的晚餐', guchi_detail = '一顆飯糰和半根香蕉，
站在藥車旁邊吃完。
她講得像在報氣象。', diary_comment = '她餵飽每個人，
就是不餵自己。
給她一張椅子和一大碗，
叫她兩樣都用上。' where id = 405;
update guchi set balloon_text = '家屬送蛋糕，
卡片寫著：
「給睡覺的護士」', guchi_title = '給睡覺的護士', guchi_detail = '心懷感激的家屬、一個大蛋糕，
和一張很不巧的卡片。
蛋糕吃掉了，卡片留下來當證據。' where id = 406;
update guchi set balloon_text = '大家都說
「妳好堅強」。
我想要累一下。', guchi_title = '好堅強', guchi_detail = '那本來是稱讚吧。
聽起來卻像一份工作說明。' where id = 407;
update guchi set balloon_text = '12床的奶奶
叫我月亮護士。
她九十歲。', guchi_title = '月亮護士', guchi_detail = '星野奶奶說，妳只在晚上出現，
就像月亮一樣。
她說得很溫柔。櫻井開始
期待去12床了。' where id = 408;
update guchi set balloon_text = '我媽問我
什麼時候結婚。
先讓我睡吧。', guchi_title = '先讓我睡', guchi_detail = '她媽媽總在中午打電話來，
那是櫻井的半夜。
問題永遠一樣，答案也一樣。' where id = 409;
update guchi set balloon_text = '今年走了三個。
我怎麼還不走？', guchi_title = '為什麼不是我', guchi_detail = '病房人手不足。每多一封辭職信，
下一封就更好寫。
她手機裡也存著一份草稿。', diary_comment = '她寫辭職信，
是為了知道自己
走得了。有些人
要先有扇門才肯留。' where id = 410;
update guchi set balloon_text = '以前吹小號，
現在只會
吹涼熱湯。', guchi_title = '吹小號的日子', guchi_detail = '她是學校管樂社的第一小號。
現在她唯一會吹的，
是外帶的湯，為了把它吹涼。' where id = 411;
update guchi set balloon_text = '在倉庫哭了。
五分鐘，
還設了鬧鐘。', guchi_title = '剛好五分鐘', guchi_detail = '她設了鬧鐘。鈴一響就去洗臉，
把帽子戴好，回到病房。
沒有人發現。這正是她要的，
也正是問題所在。' where id = 412;
update guchi set balloon_text = '病人把菸藏在
石膏裡。
石膏耶！', guchi_title = '石膏', guchi_detail = '她是聞味道找到的。
她特別強調，
她還在更怪的地方找到過。' where id = 413;
update guchi set balloon_text = '要不要改上
白班啊？
當個陽光人。', guchi_title = '陽光人', guchi_detail = '她想像午休、陽光，
還有作息正常的朋友。
然後她想到凌晨三點的12床，
沒有人陪她說話。' where id = 414;
update guchi set balloon_text = '月亮奶奶握著
我的手一整晚。', guchi_title = '握著的手', guchi_detail = '星野奶奶睡不著，
櫻井就在她身邊坐了整段休息時間，
一點也不覺得勉強。', diary_comment = '把休息時間整個
送給寂寞的老人家。
這不是工作，是天職。
很累人的天職。' where id = 415;
update guchi set balloon_text = '睡了九個小時！
感覺自己像
出廠新機。', guchi_title = '九個小時', guchi_detail = '休假日。不設鬧鐘，窗簾拉緊，
手機關進抽屜。
醒來時一頭霧水，
卻幸福得不得了。' where id = 416;
update guchi set balloon_text = '照顧人的人，
誰來照顧
他們呢？', guchi_title = '誰來照顧照顧者', guchi_detail = '她說得很輕，像開玩笑。
然後一口氣喝光了湯，
好一陣子都沒說話。' where id = 417;
update guchi set balloon_text = '跟護理長說
我好累，結果
被她抱了一下。', guchi_title = '護理長', guchi_detail = '她本來準備好挨一頓罵。
結果得到一個擁抱、當場簽好的
一週假單，還有一包糖果。' where id = 418;
update guchi set balloon_text = '放一個禮拜假。
大家都在幹嘛？', guchi_title = '一週的假', guchi_detail = '老闆建議她去看海。
她像念外國話一樣重複了一次：
海。然後笑了。', diary_comment = '叫她去看看海。
守著夜晚的人，
偶爾也該看看
白天。' where id = 419;
update guchi set balloon_text = '月亮奶奶
今天早上走了。', guchi_title = '月亮奶奶', guchi_detail = '她說了謝謝，最後一次
叫櫻井「我的月亮」。
櫻井在醫院沒有哭。
現在，她哭了一點點。', diary_comment = '什麼也沒說，
只是把湯添滿，
讓她哭。
有些夜晚這樣就夠了。' where id = 420;

update ending set text_1 = '一個禮拜，攤子都沒有護理師來。

第八天晚上，來的是一張明信片：
遼闊的藍色大海、白色的燈塔，
還有亮得像在國外的天空。

「太陽太大了。超棒的。」', text_2 = '第九天晚上，她曬黑了一點回來，
還多留了整整一分鐘的空檔，
點了油豆腐。

「我要繼續上夜班。」她說。
「人最需要有人陪的，是晚上。
不過，我現在會好好休息了。」

然後她就在那裡，休息了好久。' where id = 4;

-- Shin Aoki, night taxi driver ------------------------------------------------

update character set name = '青木慎', profile = '開夜班計程車二十五年的運將。
五十六歲。話很多，
乘客的故事和冷笑話
要多少有多少。
城裡的捷徑全在他腦袋裡。', advise_text = '老闆，我眼睛不行了。
以後只能做白天的工作，不然就退休。
我的夜晚，該怎麼辦？', advise_oyaji_text = '載你老婆
去有陽光的地方。
你的夜晚，
給陌生人夠多了。' where id = 4;
update appear_comments set comment = '老闆晚安！跳錶停了，
今晚讓你包場啦！' where character_id = 4;
update check_comments set comment = '好，繼續上路囉。
看到我記得揮揮手！' where character_id = 4;

update guchi set balloon_text = '客人一路睡，
付的是零錢，
濕濕的那種。', guchi_title = '濕濕的零錢', guchi_detail = '打呼了四十分鐘，然後從大衣口袋
掏出一把零錢。
濕掉的那些，青木已經學會
不要多問。' where id = 501;
update guchi set balloon_text = '八號線
又在挖了。
根本是興趣吧。', guchi_title = '八號線', guchi_detail = '同一段路，今年就挖了三次。
他懷疑有陰謀。他也懷疑，
常來這裡吃飯的那個有禮貌的大塊頭，
知道的比他說的多。' where id = 502;
update guchi set balloon_text = '開了二十五年
夜車。白天
長什麼樣啊？', guchi_title = '中午的風景', guchi_detail = '他早上八點睡到下午三點。
已經十年沒看過午間新聞了。' where id = 503;
update guchi set balloon_text = '問我開車行不行？
我最「載」行啦！
哈！', guchi_title = '招牌諧音梗', guchi_detail = '這種笑話他有四十個，
每個乘客都得聽一遍。
小費多寡不一。' where id = 504;
update guchi set balloon_text = '兒子叫我
別再開了。', guchi_title = '兒子的擔心', guchi_detail = '兒子在隔兩個縣的地方當工程師，
每個星期天都會打電話來。
電話越講越久，
也越來越小心翼翼。', diary_comment = '會擔心爸爸的兒子，
是他教得好。
真想讓他
聽聽這句話。' where id = 505;
update guchi set balloon_text = '八號線修好了！
……才怪，
又在挖了。', guchi_title = '又是八號線', guchi_detail = '路面平順了三天。
然後三角錐又回來了。
他拍了三角錐的照片，留作紀錄。' where id = 506;
update guchi set balloon_text = '穿西裝的客人
在車上哭。
我開慢一點。', guchi_title = '開慢一點', guchi_detail = '他沒問為什麼。只是繞了遠路，
把收音機轉小聲。
有些客人，是用別的東西付錢的。' where id = 507;
update guchi set balloon_text = '媽媽桑是我的
大客戶。小費
是糖果啦。', guchi_title = '糖果小費', guchi_detail = '每個星期六凌晨兩點，他載
小酒館「螢」的田邊媽媽桑回家，
她一路唱個不停。「港邊的雨」
他已經聽了五百遍。' where id = 508;
update guchi set balloon_text = '有條捷徑
能省四分鐘。
祕密喔。', guchi_title = '四分鐘捷徑', guchi_detail = '要穿過一間寺廟的停車場，
和一條非常窄的巷子。
他打算帶進棺材裡，
或是帶給下一個趕時間的客人。' where id = 509;
update guchi set balloon_text = '答應老婆去看海，
是三十年前的事。', guchi_title = '三十年前的約定', guchi_detail = '蜜月旅行時車子拋錨了。
他答應總有一天要載她去岬角
看日出。那個「總有一天」，
就一直是總有一天。', diary_comment = '把約定放在心裡
三十年，真久。
不過還不晚，
太陽每天都會升起。' where id = 510;
update guchi set balloon_text = '路燈看起來
糊糊的，
像水彩畫。', guchi_title = '水彩畫路燈', guchi_detail = '他說得像個詩人。然後才招認，
他已經躲了眼科一整年。' where id = 511;
update guchi set balloon_text = '那個哭的客人
寫了感謝函
給公司。', guchi_title = '感謝函', guchi_detail = '公司把信貼在布告欄上：
「謝謝你開得那麼慢，我很需要。」
青木先生讀了十遍，
假裝只讀了一遍。' where id = 512;
update guchi set balloon_text = '有人說跟著
前面那台車，
結果是公車！', guchi_title = '跟著前面那台車', guchi_detail = '他跟了六站。那男人上了公車，
還是付了車資。
青木說那是他生涯最精彩的一刻。' where id = 513;
update guchi set balloon_text = '眼科醫生說
是「夜盲症」。
真是的。', guchi_title = '夜盲症', guchi_detail = '醫生說還不危險。
可是對一個在黑暗裡工作的人來說，
「還」是很重的一個字。' where id = 514;
update guchi set balloon_text = '帶陌生人逛遍城市，
卻沒帶過老婆。', guchi_title = '從沒帶過老婆', guchi_detail = '最美的夜景、下雨時最漂亮的橋、
最早開門的麵包店，他全都知道。
卻從沒帶老婆去過任何一個。', diary_comment = '每條路都知道，
就是不知道回家那條。
不過，路是有去
就有回的。' where id = 515;
update guchi set balloon_text = '老婆聽我的
諧音梗笑了！
第一次耶！', guchi_title = '她笑了', guchi_detail = '結婚三十一年，大概講了三千遍。
她說，是因為她太累了。' where id = 516;
update guchi set balloon_text = '星期五是最後
一班。然後，
我算什麼？', guchi_title = '退休之後的我', guchi_detail = '他當了好久的「運將」。
他試著說「退休的運將」，
怎麼說都不順口。' where id = 517;
update guchi set balloon_text = '公司要我去開
社區巴士。
白天耶！', guchi_title = '社區巴士', guchi_detail = '十二個站牌的小小社區巴士，
乘客大多是買完菜的阿嬤。
他假裝很排斥，
其實路線早就背起來了。' where id = 518;
update guchi set balloon_text = '買了海岸的地圖，
紙本的喔。', guchi_title = '紙本地圖', guchi_detail = '他根本用不到。還是買了，
攤在廚房的桌上。
老婆看見了，什麼也沒說，
只是笑著。', diary_comment = '用不到地圖的人，
買來給老婆看。
害羞的男人
都是這樣許諾的。' where id = 519;
update guchi set balloon_text = '眼睛不行了。
最後一次夜班。', guchi_title = '最後的夜班', guchi_detail = '夜路跑了二十五年。
他說得很開朗，
握著杯子的那雙手卻不太確定。', diary_comment = '他最愛的雁擬豆腐，
多加了湯。叫他
下次白天來。
開玩笑的啦。' where id = 520;

update ending set text_1 = '星期六凌晨四點，一輛關了車頂燈的
計程車，從沉睡的城市往東開去。

副駕駛座上，一位穿著體面大衣的女士，
抱著一張用不到的紙本地圖，
和一壺老闆硬塞給他們的高湯。', text_2 = '他們到達岬角時，天空正要轉成粉紅色。
他故意把車停得歪七扭八，
就停在懸崖邊上。

星期一，社區巴士來了一位新司機。
他對阿嬤們講很冷的諧音梗，
她們都笑了，
因為是白天，
看得見他講笑話時的表情。' where id = 5;

-- Ren Kusakabe, night clerk and novelist --------------------------------------

update character set name = '日下部蓮', profile = '車站前便利商店的大夜班店員，
也是寫了六年、還沒出道的小說家。
二十七歲。講話老愛用比喻，
而且多半是悲傷的比喻。', advise_text = '老闆……我可以把你
寫進小說裡嗎？
是一個鐵軌下的攤子，
和一個傾聽的男人的故事。', advise_oyaji_text = '把我寫高一點。
還有，給白蘿蔔
一句好台詞。' where id = 5;
update appear_comments set comment = '晚安。夜晚是一個長句，
這裡是它的逗點。' where character_id = 5;
update check_comments set comment = '謝謝招待。
回日光燈底下去了。' where character_id = 5;

update guchi set balloon_text = '我的小說就像
末班車，
永遠差一點。', guchi_title = '永遠差一點', guchi_detail = '六年、三份草稿、改過一次書名。
他說快寫完了。
從攤子認識他的那晚起，
他每晚都這麼說。' where id = 601;
update guchi set balloon_text = '第九封退稿信。
連我的名字
都寫錯了。', guchi_title = '第九封退稿信', guchi_detail = '「日下步先生」。他把它貼在書桌上方，
當作鼓勵，或是警惕。
每天都不一樣。' where id = 602;
update guchi set balloon_text = '在日光燈下，
每張臉看起來
都像星期一。', guchi_title = '星期一的臉', guchi_detail = '他說，在店裡的燈光底下，
每個人看起來都像剛想起了
什麼討厭的事。' where id = 603;
update guchi set balloon_text = '凌晨三點，有人
買了一顆蛋和
一根蠟燭。為何？', guchi_title = '一顆蛋和一根蠟燭', guchi_detail = '蓮已經寫了十一種解釋。
兩種很浪漫，一種有鬼。' where id = 604;
update guchi set balloon_text = '爸媽以為我
「在做零售業」。', guchi_title = '零售業', guchi_detail = '他們跟鄰居說兒子是店長。
他沒有糾正。
而他並不是店長。', diary_comment = '他說撒謊是為了
不讓爸媽難過。
其實是害怕吧。
也許兩者都是。' where id = 605;
update guchi set balloon_text = '第十封退稿信。
名字沒寫錯！
算進步嗎？', guchi_title = '第十封退稿信', guchi_detail = '「日下部先生，很遺憾……」
他莫名覺得被理解了。' where id = 606;
update guchi set balloon_text = '做了六年的夢，
什麼時候會
變成習慣？', guchi_title = '夢想還是習慣', guchi_detail = '他對著鍋子冒出來的熱氣發問，
因為它看起來好像在聽。' where id = 607;
update guchi set balloon_text = '我偷偷把
這裡的客人
寫進小說裡。', guchi_title = '偷偷寫', guchi_detail = '疲憊的課長、愛火車的女孩、
站著吃飯的護理師。名字會改掉，
只有他們的溫柔，原封不動。' where id = 608;
update guchi set balloon_text = '店後面的貓
不理我。連貓
都在退我稿。', guchi_title = '被貓退稿', guchi_detail = '住在店後面的流浪貓，
飼料照收，聊天免談。
他以同行的身分尊重這一點。' where id = 609;
update guchi set balloon_text = '我在朋友婚禮的
致詞，大家都哭了。', guchi_title = '婚禮致詞', guchi_detail = '那是他寫過最好的東西。
長四分鐘，
而且永遠不會被刊出來。', diary_comment = '他為別人寫的時候，
寫得最好。
小說也該
這樣試試。' where id = 610;
update guchi set balloon_text = '也許我只是
自己人生裡的
配角。', guchi_title = '配角', guchi_detail = '他笑著說，像在試一句台詞。
事後把它寫在了紙巾上。' where id = 611;
update guchi set balloon_text = '我差點把稿子
燒了。結果
打火機沒油。', guchi_title = '打火機', guchi_detail = '凌晨兩點，陽台，三份草稿全部。
打火機冒了幾下火花，就沒力了。
他把這當成一篇書評。' where id = 612;
update guchi set balloon_text = '客人問廁所
的口氣，好像是
我藏起來的。', guchi_title = '被藏起來的廁所', guchi_detail = '他估計一晚有八十次。
他想過寫一張告示，
也想過寫一首詩。' where id = 613;
update guchi set balloon_text = '那個學生
看了第一章，
說想看續集！', guchi_title = '想看續集', guchi_detail = '遙在末班車上用手機看完，
傳了三則滿是驚嘆號的訊息給他。' where id = 614;
update guchi set balloon_text = '要是我根本
沒有才華呢？', guchi_title = '沒有才華的話', guchi_detail = '這是藏在所有問題底下的那個問題。
他終於說出口了，
攤子也沒有垮。', diary_comment = '怕自己沒才華，
是寫作的人才有的
害怕。所以，
他就是寫作的人。' where id = 615;
update guchi set balloon_text = '今晚寫了一整頁，
而且我很喜歡！', guchi_title = '喜歡的一頁', guchi_detail = '在一點的麵包進貨和兩點的人潮之間，
寫在訂貨單的背面。
他唸給老闆聽。
寫的是熱氣。' where id = 616;
update guchi set balloon_text = '這個故事也許
不是我的，
是這裡的。', guchi_title = '這裡的故事', guchi_detail = '他寫得越多，故事就越不是他的，
也寫得越好。
他覺得這既氣人，又美妙。' where id = 617;
update guchi set balloon_text = '買了新的打火機，
是給老闆
點燈籠用的。', guchi_title = '新的打火機', guchi_detail = '舊的那個現在是他的書籤。
新的給老闆點燈籠，
火這樣用比較好。' where id = 618;
update guchi set balloon_text = '有個短篇小說獎，
截稿是星期五。', guchi_title = '短篇小說獎', guchi_detail = '小雜誌、小獎項、字數限制很短。
寫了六年的長篇，
答案也許只要三十頁。', diary_comment = '長篇寫了六年，
需要的只有三十頁。
人生就是這樣。
短一點也無妨。' where id = 619;
update guchi set balloon_text = '寫完了。
寫這裡，可以嗎？', guchi_title = '在鐵軌底下', guchi_detail = '三十一頁。高架橋下的攤子、
一個傾聽的老人，
和八個需要有人聽他們說話的人。', diary_comment = '他問能不能把我
寫進小說，我說好。
從來沒人
這樣問過我。' where id = 620;

update ending set text_1 = '一本小小的文學雜誌，春季號，
第四十頁，刊出了一篇
名叫『鐵軌下的燈籠』的短篇小說。

它得了第二名。評審的評語是：
「溫暖、微苦，充滿了熱氣。」', text_2 = '遙在車站的書報攤買了五本，
在每一張月台長椅上各放一本。

蓮把一本簽了名的留在攤子上。
老闆把它收在吧檯底下，
就放在好酒旁邊。
他說他沒讀過。
書頁上的摺痕可不是這麼說的。' where id = 6;

-- Fujiko Tanabe, snack-bar mama -----------------------------------------------

update character set name = '田邊富士子', profile = '隔兩條街的小酒館「螢」，
她當了三十五年的媽媽桑。
六十三歲，豔麗又直爽，
叫誰都是「親愛的」，
唱歌有點走音。', advise_text = '欸老闆，你這攤子從來沒休過吧。
你都不會累嗎？', advise_oyaji_text = '每晚都累。
但累了不等於
結束了。要關的
只是一扇門。' where id = 6;
update appear_comments set comment = '晚安，親愛的。
我的位子暖好了嗎？很好。' where character_id = 6;
update check_comments set comment = '先記帳喔。騙你的，拿去。' where character_id = 6;

update guchi set balloon_text = '常客一個個
退休的退休，
走的走。沒禮貌！', guchi_title = '沒禮貌的常客', guchi_detail = '三十五年來的客人，
老面孔越來越少了。
她說他們真沒禮貌，
卻還是把他們的酒留在架上。' where id = 701;
update guchi set balloon_text = '房租又漲了。
房東根本
沒心肝。', guchi_title = '房東', guchi_detail = '他以前也是客人，
還跟她合唱過情歌。
她沒忘，
看來他也沒忘。' where id = 702;
update guchi set balloon_text = '年輕人不來
小酒館了。
他們有App。', guchi_title = '什麼都有App', guchi_detail = '喝酒有App，聊天有App，
談戀愛也有App。
她問：有沒有哪個App，
能在一盞好燈下，
讓一個女人聽你說話？' where id = 703;
update guchi set balloon_text = '今晚唱了
「港邊的雨」，
三個客人哭了。', guchi_title = '港邊的雨', guchi_detail = '她說他們是感動到哭。
聽過她唱一次歌的老闆，
保留了自己的意見。' where id = 704;
update guchi set balloon_text = '從來沒人問過
媽媽桑好不好。', guchi_title = '媽媽桑好嗎？', guchi_detail = '三十五年來，她總是問別人。
直到說出口，她才發現
自己有多想被問一聲。', diary_comment = '問她好不好。
她笑了，然後
講了一個鐘頭。
我該多問的。' where id = 705;
update guchi set balloon_text = '房東來喝酒，
我收他
兩倍的錢。', guchi_title = '兩倍價錢', guchi_detail = '他一句話也沒說就付了。
她覺得那是一種道歉，
她也一句話沒說就收下了。' where id = 706;
update guchi set balloon_text = '要不要把「螢」
收起來呢？
都三十五年了。', guchi_title = '要收掉「螢」嗎？', guchi_detail = '她問得像在問一場
已經看得見的天氣。' where id = 707;
update guchi set balloon_text = '青木先生載我
回家。我唱歌，
他受罪。', guchi_title = '星期六的歸途', guchi_detail = '每個星期六凌晨兩點。她一路唱，
小費給糖果。她說他是她遇過
最好的聽眾。
他沒得選。' where id = 708;
update guchi set balloon_text = '那個護士抓到
我在病房抽菸。
好幾年前耶！', guchi_title = '病房裡的一根菸', guchi_detail = '膽囊開刀住院一週，在窗邊
只抽了一根。那位護士的訓話
成了傳說。她到現在
還記恨在心。' where id = 709;
update guchi set balloon_text = '以前有個男人
要我把店收了。', guchi_title = '開口的那個男人', guchi_detail = '她選了店。她說不後悔，
然後又點了一杯，
這也算是一種後悔。', diary_comment = '她選了店，沒選他。
到現在還會想。
選過的路，
本來就是這樣。' where id = 710;
update guchi set balloon_text = '要是收了，
他們的酒
要放哪裡？', guchi_title = '那些寄酒', guchi_detail = '架上每一瓶酒都掛著
寫了名字的紙牌。
有些名字的主人已經走了好多年。
她每個禮拜都幫它們擦灰塵。' where id = 711;
update guchi set balloon_text = '跟房東說我
可能要收了，
他好難過。', guchi_title = '難過的房東', guchi_detail = '那個漲她房租的男人，
看著她的樣子，像是失去了什麼。
她說，那是他十年來
第一次露出真心的表情。' where id = 712;
update guchi set balloon_text = '店裡的樓梯
對膝蓋好傷。
叛徒！', guchi_title = '叛徒膝蓋', guchi_detail = '「螢」在一段很陡的樓梯上面。
三十五年來，她踩著高跟鞋爬上去。
現在，她一邊跟膝蓋談判
一邊爬。' where id = 713;
update guchi set balloon_text = '開間小咖啡廳
怎麼樣？白天、
蛋糕、沒醉鬼。', guchi_title = '小咖啡廳', guchi_detail = '她像開玩笑似地說，
接著就把窗簾講得鉅細靡遺。
窗簾的事，她顯然想了很久。' where id = 714;
update guchi set balloon_text = '那個護士來店裡，
一路待到天亮。', guchi_title = '直到天亮', guchi_detail = '她們為了那根菸吵了一個小時，
然後聊別的聊到天亮。
兩個人都不肯承認
玩得很開心。', diary_comment = '兩個頑固的女人，
發現彼此是同一種
頑固。在這裡還是
不肯坐在一起。' where id = 715;
update guchi set balloon_text = '公園旁有間
空店面！
又亮又便宜！', guchi_title = '空店面', guchi_detail = '一間有大窗戶的小店，
門口就是公車站。這禮拜
她已經經過四次了。
她說是剛好路過。' where id = 716;
update guchi set balloon_text = '三十五年，
都是別人的夜晚。
我的呢？', guchi_title = '別人的夜晚', guchi_detail = '她這輩子都在讓別人的夜晚
過得開心。她輕聲地問：
自己的夜晚，什麼時候才開始？' where id = 717;
update guchi set balloon_text = '公園那間也是
房東的。房租
算我一半！', guchi_title = '公道價', guchi_detail = '他說要用半價租給她，
還說這是生意。
她就讓他以為，她信了。' where id = 718;
update guchi set balloon_text = '我要把寄酒
一瓶瓶還回去。', guchi_title = '歸還寄酒', guchi_detail = '她開始打電話給那些
已經不在的常客的家人。
有人哭了。有位太太說，
想用先生的那瓶酒，
喝最後一杯。', diary_comment = '把寄酒一瓶一瓶
還回去。收店
就該這樣收，
用心地收。' where id = 719;
update guchi set balloon_text = '星期六是最後一晚。
不准來喔！', guchi_title = '「螢」的最後一夜', guchi_detail = '三十五年。最後一夜，最後一首
「港邊的雨」。她說不准來，
卻把時間跟每個人說了兩遍。', diary_comment = '她叫我別去，
卻把時間說了兩遍。
星期六早點收攤。
就這一次。' where id = 720;

update ending set text_1 = '「螢」的最後一夜，熱鬧滾滾。

被叫不准來的人，全都來了。
她把「港邊的雨」唱了三遍。
唱到第三遍，沒有人笑了。

凌晨兩點，一輛小小的社區巴士
停在店門口，沒載客，燈亮著。
是司機借來的。', text_2 = '一個月後，公園旁開了一間咖啡廳，
有大大的窗戶，
和非常講究的窗簾。

社區巴士就停在店門口。
司機每天十點在那裡喝咖啡，
講些很冷的笑話。
她總是說，
你是我遇過最好的聽眾。' where id = 7;

-- Daichi Ishikawa, night roadworks crew ---------------------------------------

update character set name = '石川大地', profile = '夜間道路施工的工人，二十四歲。
來自北邊鄉下的農家。個子很大，
個性溫和，非常有禮貌。
一個人吃三人份，還會寄錢回家。', advise_text = '老闆……我媽叫我回去。
可是我喜歡這裡，也喜歡這份工作。
留下來，算不算自私啊？', advise_oyaji_text = '那就留下來，
幫她鋪一條
回家的路。好路
是能來回的。' where id = 7;
update appear_comments set comment = '晚安！不好意思我滿身灰！
可以給我多一點嗎？' where character_id = 7;
update check_comments set comment = '謝謝招待！
我去挖囉！' where character_id = 7;

update guchi set balloon_text = '同一個洞
挖了三個晚上。
是個好洞。', guchi_title = '好洞', guchi_detail = '瓦斯管、自來水管，然後是電纜。
三家公司、三個晚上、一個洞。
大地還是很自豪。' where id = 801;
update guchi set balloon_text = '有個計程車司機
對我們的三角錐
大吼。三角錐耶！', guchi_title = '對三角錐大吼', guchi_detail = '三角錐沒有回話。
大地代替它們道了歉。
他常常為很多事道歉。' where id = 802;
update guchi set balloon_text = '好想念媽媽
煮的飯。都市的
飯好寂寞。', guchi_title = '寂寞的白飯', guchi_detail = '在老家，米是自家田裡種的。
在這裡，飯是裝在
車站前超商的便當盒裡。' where id = 803;
update guchi set balloon_text = '小黑學會
握手了！
媽傳影片來！', guchi_title = '小黑的握手', guchi_detail = '小黑是家裡的狗，
一隻很有威嚴的黑色米克斯。
大地每次休息都在看那支影片，
已經看了四十遍。' where id = 804;
update guchi set balloon_text = '我寄錢給媽，
她寄米給我。', guchi_title = '用米回禮', guchi_detail = '每個月都會寄來一袋米，
附一張紙條：「要好好吃飯。」
他還沒跟她說，
自己沒有電鍋。', diary_comment = '媽媽寄米，
兒子寄錢。
誰都不說「想你」。
米替他們說了。' where id = 805;
update guchi set balloon_text = '那個計程車司機
跟三角錐
道歉了。好人。', guchi_title = '道歉', guchi_detail = '隔天晚上他又來了，
對著三角錐微微鞠了個躬。
大地也代表三角錐，回了個禮。' where id = 806;
update guchi set balloon_text = '工頭叫我
去考執照。
好可怕。', guchi_title = '執照', guchi_detail = '重機械的執照。有了它，
就能開怪手，薪水會變多，
也能獨當一面。考試有筆試。
可怕的就是筆試。' where id = 807;
update guchi set balloon_text = '那個護士幫我
包過手，還罵我。
人真好。', guchi_title = '護士的責罵', guchi_detail = '被鐵板邊緣割傷了手，半夜掛急診。
櫻井小姐一邊幫他包紮，
一邊罵了他十分鐘。
他說那是美好的回憶。' where id = 808;
update guchi set balloon_text = '我吃了四碗！
算紀錄嗎？', guchi_title = '四碗', guchi_detail = '老闆說不算紀錄。
紀錄是上星期二，
大地自己的五碗。' where id = 809;
update guchi set balloon_text = '媽媽閃到腰了。
她說沒事。', guchi_title = '才不是沒事', guchi_detail = '姊姊打電話來，說媽媽又一個人
在扛米袋了。他寄了錢。
其實他想寄的是他自己。', diary_comment = '他想同時待在
兩個地方。好兒子
都是這樣。做得到的
只有那顆心。' where id = 810;
update guchi set balloon_text = '筆試有些字
我連念都
不會念。', guchi_title = '難認的生字', guchi_detail = '他買了一本兒童字典。
休息時間，他就坐在倒扣的水桶上，
在工作燈底下讀。' where id = 811;
update guchi set balloon_text = '考試落榜了。
差兩分。
兩分耶！', guchi_title = '兩分', guchi_detail = '術科拿滿分，學科差了兩分。
他說他沒事，
然後點了六顆蛋。' where id = 812;
update guchi set balloon_text = '有人把車停在
工地。停在
剛鋪好的路上！', guchi_title = '剛鋪好的路', guchi_detail = '全新的柏油上留下了輪胎痕。
大地這輩子從來沒大聲過，
這次差一點就破功了。' where id = 813;
update guchi set balloon_text = '那個學生教我
認字。
好嚴格！', guchi_title = '嚴格的老師', guchi_detail = '遙在吧檯前拿字卡考他。
他答對一題，她就拍一下吧檯。
老闆已經請她別再拍了。' where id = 814;
update guchi set balloon_text = '媽叫我回家，
為了田。', guchi_title = '回來吧', guchi_detail = '這是媽媽第一次開口要求。
她一直都說「你想做什麼就去做」。
從那天起，他就沒睡好過。', diary_comment = '從不開口的媽媽
開口了。很難受。
但她要的是兒子，
不是那塊田。' where id = 815;
update guchi set balloon_text = '再考一次！
考前吃四碗，
討個吉利。', guchi_title = '討吉利的四碗', guchi_detail = '他認定關東煮會帶來好運。
老闆沒糾正他。
跟好運抬槓，不是老闆該做的事。' where id = 816;
update guchi set balloon_text = '比起老家，
更喜歡這裡，
很自私嗎？', guchi_title = '自私嗎？', guchi_detail = '他喜歡夜裡的城市、工作燈、
一起工作的夥伴。
他為自己喜歡這些而內疚。
說起這件事時，吃得特別慢。' where id = 817;
update guchi set balloon_text = '工頭要我
當他的副手。
我耶！', guchi_title = '副手', guchi_detail = '考上的話，他就能帶自己的班。
他說了三次「我耶」，
像在確認那是真的。' where id = 818;
update guchi set balloon_text = '老家的農路全是坑，
我可以修好！', guchi_title = '老家的農路', guchi_detail = '通往村子的路，每年春天都會淹水。
有了執照、機具和一個長長的暑假，
他就能親手把它修好。', diary_comment = '用自己的手，
修好媽媽的路。
這就是答案，
比我說的還好。' where id = 819;
update guchi set balloon_text = '考上了！第一個
跟媽說，再來是你。', guchi_title = '考上了！', guchi_detail = '他從考場一路跑過來。
媽媽在電話那頭哭了，小黑也叫了。
老闆排第二個，他一點也不介意。', diary_comment = '今晚吃了五碗。
新紀錄，我請客。
好路要從
吃飽開始鋪。' where id = 820;

update ending set text_1 = '初夏的某個晚上，攤子前的路
封起來了。

三角錐排好，工作燈亮起，
一支小小的施工隊，由一位
個子很大的年輕工頭帶著，
從平交道一路鋪到燈籠前，
慢慢地、完美地鋪上了新的柏油。', text_2 = '天亮時，他們坐在倒扣的水桶上排成一排，
老闆請他們每個人吃了一頓。

八月，工頭休了暑假。
九月寄來一張照片：
一條穿過綠油油稻田的平整新路、
一位得意洋洋的老太太，
還有一隻在握手的黑狗。' where id = 8;

-- The owner's closing story and the main ending -------------------------------

update ending set text_1 = '那天晚上，攤子裡一個客人也沒有，
這是好久沒有過的事了。

老闆繞到吧檯的客人那一側，
坐在客人的椅子上，
給自己倒了一杯。

三十年。他聽過上司和房東、
考試和膝蓋、火車、媽媽和大海的事。
卻從來沒說過一句自己的事。
沒人問過，
而他也覺得這樣很好。

他六十八歲了。手變慢了。
有些早上，鍋子感覺比以前重。

「好啦，」他對燈籠說，
「那我呢？」

燈籠跟平常一樣，什麼也沒說。
平交道的警鈴響了起來。' where id = 9;

update ending set text_1 = '大家一起來了，
這個攤子可不是為這種場面蓋的。

提著一袋好啤酒的課長。
戴著制服帽的站務員。
腋下夾著銅牌的號誌員。
一路鬥嘴過來的護理師
和咖啡廳的媽媽桑。
把社區巴士停在外面的運將。
帶著雜誌的作家。
扛著一袋北方白米的工頭。

八個人，三張椅子。

「老闆，你坐。」護理師說，
「今晚換我們聽你說。」', text_2 = '就這樣，三十年來頭一次，
老闆發起了牢騷。

講他的膝蓋。講天氣。
講白蘿蔔，說現在的
怎麼樣都比不上他年輕時候的。

大家一個字也沒漏聽。

然後平交道響了，末班車開過，
燈籠一直亮著，
就像以後也會一直亮著那樣。

謝謝你幫忙顧攤子。' where id = 10;
