-- Simplified Chinese words for the rows of shared.sql: the same story as
-- jp.sql and en.sql, told in Chinese. Line breaks are part of the texts:
-- balloons hold three lines of about nine characters at size 20, windows
-- lines of about eighteen at size 30, the owner's replies about ten.
-- Quotes are Chinese (“”「」), so none needs escaping.

-- System messages -------------------------------------------------------------

update system set message = '欢迎光临！快请坐。' where key = 'WELCOM_TEXT';
update system set message = '一共%d日元。
下回再来啊。' where key = 'CHECK_PRE_TEXT';
update system set message = '这位客人在你的小摊
越来越自在了。' where key = 'GUEST_LEVEL_UP_DETAIL';
update system set message = '小摊开张的那一夜' where key = 'OYAJI_TAB_OP_TEXT';
update system set message = '老板一个人的酒' where key = 'OYAJI_TAB_ED1_TEXT';
update system set message = '八个人，三张凳' where key = 'OYAJI_TAB_ED2_TEXT';
update system set message = '今晚就收摊了吗？' where key = 'EXIT_TITLE_TEXT';
update system set message = '收到小费%d日元！' where key = 'REWARD_MONEY_TEXT';
update system set message = '生意兴隆！客人蜂拥而至！' where key = 'REWARD_FEVER_TEXT';
update system set message = '现在无法
保存进度。' where key = 'SAVE_FAILED_TEXT';
update system set message = '又可以
保存进度了。' where key = 'SAVE_WORKS_TEXT';
update system set message = '道口的警报铃彻夜作响，
铁路高架桥下的暗处，
有一个挂着红灯笼的关东煮小摊。

老板守着这个小摊已经三十年。
他话不多，但很会听。

末班车早已开走，
一天的疲惫却还黏在身上：
不听人说话的上司，考砸的考试，
怎么也熬不完的夜班。
客人们在柜台前坐下，
把这些一件一件，放在这里。

汤头清淡，牢骚沉重。
这就是这门生意。

轻轻飘起的牢骚，
趁它飘走之前接住吧。
别让锅里断了货。
好好听下去，一个，又一个，
客人们也许会找到他们要找的东西。

警报铃响起来了。
灯笼点亮了。
欢迎光临。' where key = 'OPENING_TEXT';

-- Foods -----------------------------------------------------------------------

update food set name = '萝卜', detail = '切成厚片，慢慢炖到
吸饱了汤汁的萝卜。
老板说：“看一个摊子的手艺，
看萝卜就知道。”确实如此。' where id = 0;
update food set name = '鸡蛋', detail = '煮熟后在汤里泡上一整天，
泡成旧灯笼那样颜色的
一整颗鸡蛋。' where id = 1;
update food set name = '魔芋', detail = '弹弹的三角形魔芋。
本身几乎没有味道，
却什么都能吸进去。零负罪感。' where id = 2;
update food set name = '竹轮', detail = '烤过的鱼浆做成的筒。
中间那个洞，是为了装汤，
还是为了看看这个世界？' where id = 3;
update food set name = '厚炸豆腐', detail = '外皮酥脆，里面松软。
一直都不会凉，
就像一场好的聊天。' where id = 4;
update food set name = '魔芋丝结', detail = '打成小结的透明细丝。
筷子一夹就滑走，
对肚子却很温柔。' where id = 5;
update food set name = '炸豆腐丸', detail = '拌了胡萝卜和牛蒡的炸豆腐。
日文名叫“假雁肉”，
可从来没人上当。' where id = 6;
update food set name = '鱼肉山芋饼', detail = '在锅里鼓得圆圆的，
软绵绵的白色鱼浆饼。
趁它还没瘪下去，快吃吧。' where id = 7;
update food set name = '年糕福袋', detail = '油豆腐袋里装着年糕，
用葫芦干条扎紧了口。
像拆礼物一样吃吧。' where id = 8;
update food set name = '萨摩炸鱼饼', detail = '微甜的金黄色炸鱼饼。
每家摊子味道都不一样，
老板的放了姜。' where id = 9;
update food set name = '海带结', detail = '打成结的海带。
让汤头更有层次，
却什么回报都不要。' where id = 10;
update food set name = '土豆', detail = '整颗炖得软软的土豆。
夹的时候轻一点。
它等了一整晚，
就等着散开的那一刻。' where id = 11;
update food set name = '沙丁鱼丸', detail = '沙丁鱼泥拌上姜，
用手搓成的鱼丸。
味道浓，带点野味，
和热清酒是绝配。' where id = 12;
update food set name = '卷心菜卷', detail = '用卷心菜包着肉馅，
再用葫芦干条系好。
有一种谁家里的味道。' where id = 13;
update food set name = '牛筋', detail = '炖了好几个小时，炖得软糯的
牛筋串。放进去以后，
这锅汤就再也回不去了。' where id = 14;
update food set name = '章鱼', detail = '慢火细炖、保留软嫩的
章鱼脚。煮它要耐心，
吃它要一点点勇气。' where id = 15;
update food set name = '番茄', detail = '剥了皮，在汤里温热的
一整颗番茄。
老熟客们抱怨了一通，
然后又要了一个。' where id = 16;
update food set name = '老板的虾丸', detail = '用手把虾和山药细细揉匀，
添上柚子清香的虾丸。
老板每晚只做几个，
只给看得顺眼的客人。' where id = 17;
