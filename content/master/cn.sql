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
update food set name = '鸡蛋', detail = '整颗煮熟的鸡蛋，在汤里
泡上一整天，泡成了
旧灯笼一样的颜色。' where id = 1;
update food set name = '魔芋', detail = '弹弹的三角形魔芋。
本身几乎没有味道，
却什么都能吸进去。零负罪感。' where id = 2;
update food set name = '竹轮', detail = '烤过的鱼浆做成的筒。
中间那个洞，是为了装汤，
还是为了看看这个世界？' where id = 3;
update food set name = '厚炸豆腐', detail = '外皮酥脆，里面松软。
一直都凉不下来，
就像一场聊得投机的谈话。' where id = 4;
update food set name = '魔芋丝结', detail = '打成小结的透明细丝。
筷子一夹就溜走，
对肠胃却很温柔。' where id = 5;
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
吃起来像是谁家的家常味。' where id = 13;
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

-- 森正（科长） -----------------------------------------------------------------

update character set name = '森 正', profile = '文具厂家的科长，四十八岁。
唯一的优点就是礼貌周到。
夹在爱训话的部长和
准点下班的下属之间，
今晚也被压得扁扁的。', advise_text = '老板……我女儿已经一年
没跟我说过话了。
我该跟她说些什么才好？', advise_oyaji_text = '别光顾着说，
要问，然后听。
就像你看我
平时那样。' where id = 0;
update appear_comments set comment = '晚上好……一个累坏的男人，
能坐这儿吗？' where character_id = 0;
update check_comments set comment = '谢谢款待。
明天还得上班。' where character_id = 0;

update guchi set balloon_text = '又加班。
我们科的灯，
就没灭过。', guchi_title = '不灭的灯', guchi_detail = '整栋楼最后亮着灯的，
总是森先生那一层。
每晚关灯的也是他。
简直是个带名片的保安。' where id = 101;
update guchi set balloon_text = '部长训话
四十分钟。
内容：无。', guchi_title = '没有内容的训话', guchi_detail = '每周一，部长都要讲一通
“干劲”。森先生开始给他
计时了。最长纪录五十二分钟。' where id = 102;
update guchi set balloon_text = '上次九点前
下班，是什么
时候来着？', guchi_title = '九点之前', guchi_detail = '他想了想，想不起来。
大概是女儿上小学的
那一年。' where id = 103;
update guchi set balloon_text = '新人六点
准时下班。
挺好的。', guchi_title = '准点下班', guchi_detail = '他笑着说。心里一半是不爽，
另一半是真心想知道，
怎样才能像他们那样
说走就走。' where id = 104;
update guchi set balloon_text = '女儿叫我
只叫“喂”。', guchi_title = '只有一声“喂”', guchi_detail = '不叫“爸爸”，也不叫“爸”。
“喂，让开。”“喂，遥控器。”
连这几句都舍不得忘，
他说自己有点可悲。', diary_comment = '会数孩子跟他说了几句话的
男人，还是个称职的父亲。
他只是忘了
开口去问。' where id = 105;
update guchi set balloon_text = '今天的训话
出了续集。
下集下周。', guchi_title = '续集', guchi_detail = '部长学会了“且听下回分解”。
森先生则学会了，
圆珠笔在手心上也能写字。' where id = 106;
update guchi set balloon_text = '订书机也算
事业吗？我卖
三十种呢。', guchi_title = '三十种订书机', guchi_detail = '每种型号，他掂一掂、听一声
就能认出来。本事是真本事，
只是这有什么用，
他一点把握也没有。' where id = 107;
update guchi set balloon_text = '那位老先生
的手，真像
我父亲的手。', guchi_title = '父亲的手', guchi_detail = '旁边那位退休信号员的手，
粗糙得像树根。森先生的父亲
也是靠双手干活的人，
从来没说过一个“累”字。' where id = 108;
update guchi set balloon_text = '末班车太挤，
包自己去了
另一节车厢！', guchi_title = '挤爆的末班车', guchi_detail = '公文包被挤到三个人开外，
紧紧贴在车门上。
直到终点站，人和包才终于团聚。' where id = 109;
update guchi set balloon_text = '跟老婆发消息。
明明住在一起。', guchi_title = '同一屋檐下的消息', guchi_detail = '她在他起床前出门，
他在她睡着后回家。
冰箱门上的便条，
就是两个人的对话。', diary_comment = '冰箱上的便条也是情书。
不过偶尔也得
当面回她
一句才行。' where id = 110;
update guchi set balloon_text = '干了二十六年，
做出来的只有
一套归档法。', guchi_title = '二十六年', guchi_detail = '二十二岁那年春天进的公司。
他想出来的文件归档法，
三个楼层都在用。
没人知道是他发明的。' where id = 111;
update guchi set balloon_text = '以前啊，我是
打算当老师的。', guchi_title = '没当成的老师', guchi_detail = '教师考试考上了，却没去。
父亲病了，公司的工资更高。
他说自己不后悔。
这句话他说了两遍。' where id = 112;
update guchi set balloon_text = '膝盖咔咔响，
比复印机
还要吵。', guchi_title = '咔咔响的膝盖', guchi_detail = '他那层的复印机出了名地吵。
到了楼梯上，
森先生的膝盖正在跟它较劲。' where id = 113;
update guchi set balloon_text = '女儿知道爸爸
一天都在干
什么吗？', guchi_title = '爸爸的一天', guchi_detail = '她大概以为他整天都在开会。
他想告诉她，差不多就是这样。
而且，那都是为了她。' where id = 114;
update guchi set balloon_text = '她的演奏会，
两次都没去成。', guchi_title = '两场演奏会', guchi_detail = '九岁的钢琴，十二岁的钢琴。
两次都撞上了重要的会议。
至于开的什么会，
他已经想不起来了。', diary_comment = '错过的演奏会他全记得，
开过的会一个都
不记得。
答案就在这儿。' where id = 115;
update guchi set balloon_text = '今晚买了
贵的啤酒。
别说出去哦。', guchi_title = '好啤酒', guchi_detail = '小小的反抗。在站台上慢慢喝完，
有那么十分钟，他觉得
自己像个正在度假的人。' where id = 116;
update guchi set balloon_text = '我要是请一天
假，会有人
发现吗？', guchi_title = '会有人发现吗', guchi_detail = '有两个答案让他害怕：
没了他，一切都会垮掉；
以及，什么都不会垮掉。' where id = 117;
update guchi set balloon_text = '女儿好像想
当老师。她
没跟我说过。', guchi_title = '想当老师的女儿', guchi_detail = '厨房桌上放着一本招生简章。
教育学院。他读了两遍，
又一丝不差地放回了原处。' where id = 118;
update guchi set balloon_text = '女儿班上校庆
摆关东煮摊。', guchi_title = '校庆的小摊', guchi_detail = '妻子写在冰箱便条上的：
周五，欢迎家长来帮忙。
森先生已经读了十一遍。', diary_comment = '不打算去的人，
不会把便条
读上十一遍。
他想去。' where id = 119;
update guchi set balloon_text = '周五请假。
二十年来头一回。', guchi_title = '周五请假', guchi_detail = '说出口，就成真了。
这周的训话，
就让部长找别人去听吧。', diary_comment = '教了他怎么切萝卜。
皮削厚一点，火小一点，
不要着急。
跟待人一样。' where id = 120;

update ending set text_1 = '周五晚上，森先生没有来。

小摊很安静，老板把萝卜
炖得比平时久了一点，
像是在给谁留着热乎的。

周一，一个没贴邮票的信封，
被塞在了灯笼底下。', text_2 = '里面是一张照片。
热气腾腾的校庆帐篷里，
一个系着借来的围裙的男人，
笑着在盛关东煮。
他身旁，一个女孩举着招牌，
眉毛和父亲一样一本正经。

背面是工工整整的字：
“萝卜最先卖完了。——森”' where id = 1;

-- 西野遥（大学生） -------------------------------------------------------------

update character set name = '西野 遥', profile = '经济系大二学生，其实是个
铁杆铁路迷。在家庭餐厅打工。
一想到找工作就害怕，
说话速度是别人的两倍。', advise_text = '大叔，我想去铁路公司上班。
可爸妈非要我进“正经公司”。
我是先斩后奏，还是先奏后斩？', advise_oyaji_text = '先跟你自己
说清楚。
看样子你已经
说清楚了。' where id = 1;
update appear_comments set comment = '晚上好！有鸡蛋吗？
快说有！' where character_id = 1;
update check_comments set comment = '哈——太好吃啦！
拜拜！' where character_id = 1;

update guchi set balloon_text = '经济学就是
数学在假装
自己有感情。', guchi_title = '有感情的数学', guchi_detail = '觉得稳妥，就选了经济系。
三个学期过去了，上午十点前
她还是分不清供给和需求。' where id = 201;
update guchi set balloon_text = '有客人投诉，
说芭菲
太凉了。', guchi_title = '太凉的芭菲', guchi_detail = '在家庭餐厅，顾客永远是对的。
哪怕他对冰淇淋的认识
是错的。' where id = 202;
update guchi set balloon_text = '大家都有人生
规划。我只有
列车时刻表。', guchi_title = '大家的规划', guchi_detail = '朋友们张口闭口都是实习。
遥能背出四条线路的末班车，
可这还算不上一份工作。
暂时还不算。' where id = 203;
update guchi set balloon_text = '23:42的快车，
今天声音不对！
快听快听！', guchi_title = '23:42的快车', guchi_detail = '光听声音，她就能分辨列车。
这事她在学校谁都没说过。
每晚都听着那声音的老板，
只是点点头。' where id = 204;
update guchi set balloon_text = '妈说火车是爱好，
不是前途。', guchi_title = '爱好与前途', guchi_detail = '妈妈并没有恶意。
只不过，这位妈妈在冰箱上
贴着公务员考试的日程表。', diary_comment = '她妈妈说错了。
不过是因为太疼她
才说错的。
慢慢来吧。' where id = 205;
update guchi set balloon_text = '芭菲大叔又
来了。这回要
加热的。', guchi_title = '芭菲又来了', guchi_detail = '她推荐了热可可，
对方说那不是芭菲。
遥到现在还在琢磨这句话。' where id = 206;
update guchi set balloon_text = '求职西装，
怎么看都像
丧服吧？', guchi_title = '黑西装', guchi_detail = '整个校园换上了同一款黑西装。
遥说，这简直是
全体同学个性的葬礼。' where id = 207;
update guchi set balloon_text = '源爷光听汽笛
就认得每趟车。
服了！', guchi_title = '汽笛达人', guchi_detail = '大川先生光凭汽笛，就说中了
最后四趟车。遥从此管他叫
“师父”。他装作很嫌弃。' where id = 208;
update guchi set balloon_text = '考卷上画了
火车能加分吗？
……不能。', guchi_title = '没有加分', guchi_detail = '第四题要求画一条需求曲线。
遥画了一条曲线。
上面可能还跑着一列火车。' where id = 209;
update guchi set balloon_text = '朋友去实习，
我吃芭菲。', guchi_title = '免费的芭菲', guchi_detail = '替人顶了三个班，店长请的。
这是她这周最开心的事。
这一点让她有点担心。', diary_comment = '拿自己跟别人比，
就像一边吃关东煮，
一边盯着别人的碗。' where id = 210;
update guchi set balloon_text = '想做一份要戴
帽子的工作，
很怪吗？', guchi_title = '戴帽子的工作', guchi_detail = '车站工作人员都戴着制服帽。
比起经济学课本，
她看帽子照片的时间要长得多。' where id = 211;
update guchi set balloon_text = '去了一次面试，
说了四十次
“那个”。', guchi_title = '四十个“那个”', guchi_detail = '事后凭记忆数出来的。
面试官很有风度，没有数。
至少，没有说出来。' where id = 212;
update guchi set balloon_text = '室友偷吃我的
酸奶，只留下
盖子。', guchi_title = '盖子', guchi_detail = '酸奶没了，只剩盖子，
像一份签了名的认罪书摆在架上。
遥开始在东西上写名字了。' where id = 213;
update guchi set balloon_text = '铁路的招聘考试
要考数学。
真·数学！', guchi_title = '真·数学', guchi_detail = '看来经济学总算派上用场了。
她说，这一点请务必
记录在案。' where id = 214;
update guchi set balloon_text = '要是落榜，就
暴露我是认真的。', guchi_title = '认真', guchi_detail = '她说，不去试反而轻松。
那样就没人知道，
还能假装自己根本不在乎。', diary_comment = '嘴上说无所谓的，
才最当真。
她已经站到悬崖边了。
让她跳吧。' where id = 215;
update guchi set balloon_text = '比起大学，
我对这个车站
熟多了。', guchi_title = '真正的校园', guchi_detail = '哪张长椅暖和，
哪台自动售货机会吞零钱，
哪只鸽子是老大，她全知道。' where id = 216;
update guchi set balloon_text = '万一梦想的
工作，只是
一时冲动呢？', guchi_title = '一时冲动', guchi_detail = '夜里，她有时会想：
自己喜欢的是火车，
还是看着火车
开走的样子？' where id = 217;
update guchi set balloon_text = '对着猫练了
面试。“那个”
零次！', guchi_title = '模拟面试', guchi_detail = '猫是个严厉的面试官，
中途就退场了。
遥认为这算是成功。' where id = 218;
update guchi set balloon_text = '老信号所，
听说要拆了。', guchi_title = '老信号所', guchi_detail = '大川先生悄悄告诉她的。
这下她更想去铁路工作了，
可说不清是为什么。', diary_comment = '老人爱过的工作，
年轻人想接着干。
工作就是这样
传下去的。' where id = 219;
update guchi set balloon_text = '偷偷投了
铁路公司！', guchi_title = '悄悄的申请', guchi_detail = '凌晨两点，趁自己还没
把自己劝退，就点了发送。
面试在周一。然后，
她直接跑到了这里。', diary_comment = '多送了她一个鸡蛋。
鸡蛋能壮胆，
她用得着。' where id = 220;

update ending set text_1 = '道口也迎来了春天。

一天晚上，23:42的快车驶过时，
老板从锅前抬起头，
看见对面的站台上，
站着一个戴着稍大制服帽的站务员。', text_2 = '她看见了灯笼，
用穿制服的人不该有的架势，
使劲挥着整条胳膊。

老板举起汤勺回应。
列车准点开走了。' where id = 2;

-- 大川源三（退休信号员） -------------------------------------------------------

update character set name = '大川 源三', profile = '在小摊前的这个道口，
当了四十年信号员。七十一岁。
脾气倔，嘴巴毒，凡事都有一套。
每天被老伴逼着去散步。', advise_text = '……老板。要拆的那个信号所，
叫我去剪彩。
你说我该不该去？', advise_oyaji_text = '去吧。总得有人
好好地
送它一程。
你最合适。' where id = 2;
update appear_comments set comment = '哼，还开着呢。
行。' where character_id = 2;
update check_comments set comment = '好了，君江在等我。
走了。' where character_id = 2;

update guchi set balloon_text = '全在看手机，
一个个低着头。
又不是牛！', guchi_title = '低头的人们', guchi_detail = '数站台上看手机的人，
是他每天的功课。最多四十一个。
发现他在数、抬起头来的，
一个也没有。' where id = 301;
update guchi set balloon_text = '君江那家伙，
叫我每天走
八千步！', guchi_title = '八千步', guchi_detail = '生日那天，老伴送了他计步器。
他管它叫“看守”。
目标却一次都没落下过。' where id = 302;
update guchi set balloon_text = '退休嘛，
就是累上
两回。', guchi_title = '累两回', guchi_detail = '他当笑话讲。
这个笑话讲了六年，
连他自己都觉得
没那么好笑了。' where id = 303;
update guchi set balloon_text = '新警报器太
斯文了。铃就
该扯着嗓子叫。', guchi_title = '斯文的警报器', guchi_detail = '以前的警报器“当当”地响，
现在的只会“叮铃”。在大川先生
看来，这既是公共安全隐患，
也是对他个人的侮辱。' where id = 304;
update guchi set balloon_text = '干了四十年，
火车照样准点。', guchi_title = '没有我也一样', guchi_detail = '他几乎每晚都在小摊上望着道口。
每趟车都准点。
这该骄傲还是该失落，
他自己也拿不定主意。', diary_comment = '火车准点，
也有他当年
教出来的功劳。
这话我不跟他说。' where id = 305;
update guchi set balloon_text = '看守显示
七千九百九十九。
出门补一步。', guchi_title = '最后一步', guchi_detail = '夜里十一点，他走到街尽头
又走了回来。君江在窗口
看着，笑了。' where id = 306;
update guchi set balloon_text = '孙子问信号员
是干什么的，
我答不上来。', guchi_title = '信号员的工作', guchi_detail = '干了四十年，却说不出一句
让孩子高兴的话。“我保护了别人。”
“像超级英雄那样？”
“不是。”他答道。' where id = 307;
update guchi set balloon_text = '那个护士说
我盐吃多了。
哼。', guchi_title = '盐吃多了', guchi_detail = '樱井小姐看了看他的碗，
又看了看他。从那以后，
他已经点过两回淡味的汤。
他本人矢口否认。' where id = 308;
update guchi set balloon_text = '如今的年轻人！
嗯，倒也有几个
像样的。', guchi_title = '像样的年轻人', guchi_detail = '他盯着没有人的方向这么说。
多半说的是那个学生。' where id = 309;
update guchi set balloon_text = '到现在还是
四点十分醒。', guchi_title = '凌晨四点十分', guchi_detail = '二十年来，都是四点半上岗。
退休的消息，
他的身体还没收到。', diary_comment = '活儿没了，
还守着上工的钟点。
这也是一种
忠义啊。' where id = 310;
update guchi set balloon_text = '明年春天，
跟君江就五十年
了。送啥好？', guchi_title = '金婚', guchi_detail = '送花好像不够分量。
计步器已经送过了。' where id = 311;
update guchi set balloon_text = '那晚的事故，
没跟君江说过。', guchi_title = '那晚的事故', guchi_detail = '八二年冬天，一辆车卡在了铁轨上。
他在一百米开外把火车拦了下来。
回到家，一个字也没提。' where id = 312;
update guchi set balloon_text = '车站的长椅
被挪了！
凭什么！', guchi_title = '挪走的长椅', guchi_detail = '往左挪了两米。
他写了一封抗议信，
足足写了四页信纸。' where id = 313;
update guchi set balloon_text = '信号所就算
空了，也照样
挺着胸膛。', guchi_title = '空荡荡的信号所', guchi_detail = '道口边那座小小的木头信号所，
换了新系统以后就一直关着。
他每天都特意
从它门前经过。' where id = 314;
update guchi set balloon_text = '跟君江说了。
她早就知道。', guchi_title = '她早就知道', guchi_detail = '八二年她就在报纸上读到了，
等他开口，等了四十年。
然后，给他泡了杯茶。', diary_comment = '老婆什么都知道。
她只是在等，
等你信得过她，
自己说出来。' where id = 315;
update guchi set balloon_text = '哈！那学生
模拟考过了。
有出息！', guchi_title = '模拟考', guchi_detail = '说得像是自己的功劳。
说不定还真是。
给她出了一个月时刻表题的，
就是他。' where id = 316;
update guchi set balloon_text = '没了活儿的
男人，算个
什么？啊？', guchi_title = '退休之后', guchi_detail = '他像挑衅似的问。从没退过休的
老板，并不装作懂他。' where id = 317;
update guchi set balloon_text = '现在还时常
听见那一声
刹车响。', guchi_title = '刹车声', guchi_detail = '钢铁摩擦钢铁，火星溅进雪里。
在两趟车之间的寂静里，
他总能听见。跟君江说了以后，
听见得少了些。' where id = 318;
update guchi set balloon_text = '君江叫我
最后那天去。', guchi_title = '老伴让他去', guchi_detail = '没人让她做，她就把他的旧制服
熨好了。他还差不多穿得下。
他还没给答复。', diary_comment = '他还没决定，她就
熨好了制服。好老婆
就像好信号，
总是早一步。' where id = 319;
update guchi set balloon_text = '要我在我的
信号所剪彩。', guchi_title = '剪彩', guchi_detail = '有市长、有铜管乐队的告别仪式。
请他们派工龄最长的人去。
那就是他，
他为此气得不行。', diary_comment = '他生气，是因为
他爱那地方。不然
谁会为一间木头小屋
气成这样。' where id = 320;

update ending set text_1 = '告别仪式那天早上，天灰蒙蒙的，很冷。
是他喜欢的天气。

老式的扳杆为了展示，
又重新接了起来。
市长致辞，
铜管乐队奏起了欢快的曲子。
穿着熨得笔挺的制服站在那里的大川先生，
一句也没有听进去。', text_2 = '轮到他时，他干净利落地
拉了一下扳杆，就像拉过的那四万次一样。
老信号机的臂板落了下来。
远处有列火车鸣了一声汽笛，
君江哭了。

那天夜里，小摊上钉上了一块
小小的黄铜牌子：“第三道口信号所”。
他说这是送给老板的纪念品。
然后每天晚上，都坐在它下面。' where id = 3;

-- 樱井优子（夜班护士） ---------------------------------------------------------

update character set name = '樱井 优子', profile = '山坡上那家医院的夜班护士。
三十四岁。面不改色地讲冷笑话，
吃饭快得像在抢救。
除了自己，谁都操心。', advise_text = '老板，累成这样也没关系吗？
病房里的同事们，
看起来都好好的。', advise_oyaji_text = '半夜会累，
是因为心里
装着别人。歇歇吧。
夜晚会等你的。' where id = 3;
update appear_comments set comment = '晚上好。一份厚炸豆腐。
我只有二十分钟。' where character_id = 3;
update check_comments set comment = '好了，回病房了。
您多保重。' where character_id = 3;

update guchi set balloon_text = '十二小时班。
燃料是罐装
玉米浓汤。', guchi_title = '罐装玉米浓汤', guchi_detail = '三楼的自动售货机有热的卖。
她把它当作一类主食。
老板则把它当作
一声求救。' where id = 401;
update guchi set balloon_text = '大家以为
夜班护士都在
睡觉。', guchi_title = '都在睡觉', guchi_detail = '凌晨两点到四点之间，
她要巡视三十一张病床，
应答十一次呼叫铃。
而且，没有睡觉。' where id = 402;
update guchi set balloon_text = '上次特意去
看太阳，是
什么时候？', guchi_title = '特意去看的太阳', guchi_detail = '每天早上下班路上，
她都眯着眼睛看太阳。
她的意思是，想像海边的人那样，
好好地看一看。' where id = 403;
update guchi set balloon_text = '新来的医生
字写得像喝了
咖啡的蜘蛛。', guchi_title = '蜘蛛字', guchi_detail = '她开始把医嘱拍下来，
对着光照着看。
毫无效果。' where id = 404;
update guchi set balloon_text = '凌晨三点，
站着吃晚饭。', guchi_title = '三点的晚饭', guchi_detail = '一个饭团，半根香蕉，
站在药品推车旁边吃完。
她说这话的语气，像在播天气预报。', diary_comment = '让别人吃饭，
自己却不吃。
给她搬了凳子、盛了大碗，
让她两样都用上。' where id = 405;
update guchi set balloon_text = '收到慰问蛋糕。
卡片写着“致
睡觉的护士”。', guchi_title = '致睡觉的护士', guchi_detail = '心怀感激的家属，一个大蛋糕，
一张令人遗憾的卡片。
蛋糕吃了，卡片留作证据。' where id = 406;
update guchi set balloon_text = '大家都说我
“好坚强”。
我也想喊累啊。', guchi_title = '好坚强', guchi_detail = '大概是夸她的意思吧。
可听起来，像是岗位职责。' where id = 407;
update guchi set balloon_text = '十二号房的
奶奶叫我月亮
护士。九十岁。', guchi_title = '月亮护士', guchi_detail = '星野奶奶说，你只在夜里出来，
就像月亮一样。
说得很温柔。樱井小姐
开始期待去十二号房了。' where id = 408;
update guchi set balloon_text = '妈妈问我什么
时候结婚。我连
觉都没得睡。', guchi_title = '先让我睡觉', guchi_detail = '妈妈总在白天打电话，
那对樱井小姐来说是半夜。
问题总是同一个，
回答也总是同一个。' where id = 409;
update guchi set balloon_text = '今年走了三个。
我为什么不走？', guchi_title = '我为什么不走', guchi_detail = '病房缺人手。每多一封辞职信，
下一封就更好写一点。
她的手机里也存着一份草稿。', diary_comment = '写下来，是为了知道
自己随时能走。
有的人，得先有扇门，
才能决定留下。' where id = 410;
update guchi set balloon_text = '以前吹小号。
现在只剩
错过的电话。', guchi_title = '吹小号的日子', guchi_detail = '她在学校管乐队吹的是首席。
现在唯一要吹气的时候，
是给外带的汤吹凉。' where id = 411;
update guchi set balloon_text = '在库房哭了。
五分钟。还
定了闹钟。', guchi_title = '整整五分钟', guchi_detail = '她定了闹钟。铃一响就洗把脸，
扶正帽子，回到病房。
谁也没发现。这正是她的目的，
也正是问题所在。' where id = 412;
update guchi set balloon_text = '病人把烟
藏在石膏里。
石膏里啊！', guchi_title = '石膏', guchi_detail = '是闻出来的。
她特意强调，
还在更奇怪的地方
搜出来过。' where id = 413;
update guchi set balloon_text = '干脆转白班？
从此做个
白天的人。', guchi_title = '白天的人', guchi_detail = '她想象着午休、阳光，
和能在正常时间见面的朋友。
然后，又想到凌晨三点，
没人说话的十二号房。' where id = 414;
update guchi set balloon_text = '月亮奶奶一直
攥着我的手。', guchi_title = '攥着的手', guchi_detail = '星野奶奶睡不着，
她就在旁边陪着，
陪完了整个休息时间。
一点也不觉得委屈。', diary_comment = '把整段休息，
给了一个寂寞的人。
这不是工作，是天职。
累人的天职。' where id = 415;
update guchi set balloon_text = '睡了九个
小时！感觉
焕然一新！', guchi_title = '九个小时', guchi_detail = '休息日。不定闹钟，拉紧窗帘，
手机锁进抽屉。
醒来时一脸茫然，
却幸福得不得了。' where id = 416;
update guchi set balloon_text = '照顾别人的人，
谁来照顾呢？', guchi_title = '照顾照顾者', guchi_detail = '她半开玩笑地随口一说。
然后一口气喝干了汤，
半天没有说话。' where id = 417;
update guchi set balloon_text = '跟护士长说
我累了，她
抱了抱我。', guchi_title = '护士长', guchi_detail = '她本以为要挨一顿训。
结果得到的是一个拥抱、
一张当场批下的一周假条，
还有一袋糖。' where id = 418;
update guchi set balloon_text = '放一周假。
大家都干嘛？', guchi_title = '一周的假', guchi_detail = '老板建议她去看海。
她像念外语一样跟着念了一遍：
“海。”然后，笑了。', diary_comment = '叫她去看看海。
守护夜晚的人，
偶尔也得
看看白天。' where id = 419;
update guchi set balloon_text = '月亮奶奶今早
走了。', guchi_title = '月亮奶奶', guchi_detail = '她说了声谢谢，最后一次
叫樱井小姐“月亮”。
在医院里她没有哭。
现在，她哭了一小会儿。', diary_comment = '我什么也没说，
只是给她添了汤，
让她哭。
有些夜晚，这样就好。' where id = 420;

update ending set text_1 = '一个星期，护士都没来小摊。

第八天晚上，寄来了一张明信片。
辽阔湛蓝的大海，白色的灯塔，
亮得叫人不习惯的天空。

“阳光太刺眼了。棒极了。”', text_2 = '第九天晚上，她晒黑了一点回来，
留出了足足一分钟的余裕，
点了厚炸豆腐。

“夜班我会继续上。”她说，
“因为人最需要人的时候，是夜里。
不过，休息我会好好休息。”

说完，她当场休息了很久。' where id = 4;

-- 青木慎（夜班出租车司机） -----------------------------------------------------

update character set name = '青木 慎', profile = '开了二十五年夜班出租车。
五十六岁。是个话痨，
乘客的故事和无聊的冷笑话，
张嘴就来。
城里的小路全装在脑子里。', advise_text = '老板，我的眼睛不行了。
往后要么改开白班，要么不干了。
我的夜晚，该怎么办才好？', advise_oyaji_text = '载着你老婆
去亮堂的地方。
夜晚你已经给了
别人够多了。' where id = 4;
update appear_comments set comment = '计价器关啦。
今晚我包场了，老板！' where character_id = 4;
update check_comments set comment = '走，再去兜几圈。
看见我就招招手！' where character_id = 4;

update guchi set balloon_text = '客人一路睡，
付的是零钱，
还潮乎乎的。', guchi_title = '潮乎乎的零钱', guchi_detail = '打了四十分钟呼噜之后，
从大衣兜里掏出一把零钱。
至于零钱为什么是潮的，
他决定不去多问。' where id = 501;
update guchi set balloon_text = '八号线又被
挖开了。这是
挖上瘾了吧？', guchi_title = '八号线', guchi_detail = '同一段路，光今年就挖了三回。
他怀疑这是个阴谋。还怀疑
在这儿吃饭的那个有礼貌的大个子
年轻人，知道些什么内情。' where id = 502;
update guchi set balloon_text = '夜班二十五年。
白天长啥样，
都忘了。', guchi_title = '白天的风景', guchi_detail = '从早上八点睡到下午三点。
午间新闻，他已经十年没看过了。' where id = 503;
update guchi set balloon_text = '出租车嘛，
就是出门租个
好心情！', guchi_title = '招牌冷笑话', guchi_detail = '这种段子他有四十来个，
见一个乘客讲一个。
小费给多给少，全看运气。' where id = 504;
update guchi set balloon_text = '儿子叫我
别干了。', guchi_title = '儿子的担心', guchi_detail = '儿子在隔了两个县的地方当工程师，
周日会打电话来。
那通电话，越打越长，
也越来越小心翼翼。', diary_comment = '他把儿子养成了
会担心老爸的人。
我真想把这句话
告诉他。' where id = 505;
update guchi set balloon_text = '八号线修好了！
……结果又在
挖了。', guchi_title = '又是八号线', guchi_detail = '路面平整了整整三天，
然后锥桶又回来了。
为了留档，他给锥桶拍了照。' where id = 506;
update guchi set balloon_text = '穿西装的客人
在哭。我就
开慢了点。', guchi_title = '开慢一点', guchi_detail = '他没问为什么，只是绕了点远路，
把收音机调小了声。
有些乘客，是用别的东西付账的。' where id = 507;
update guchi set balloon_text = '妈妈桑是我的
大主顾。小费
是糖果就是了。', guchi_title = '糖果小费', guchi_detail = '每周六凌晨两点，他送“萤火虫”
小酒馆的田边妈妈桑回家。她一路
都在唱歌。《港口的雨》他
已经听了五百遍。' where id = 508;
update guchi set balloon_text = '有条近路
能省四分钟。
保密哦。', guchi_title = '四分钟的近路', guchi_detail = '穿过寺庙的停车场，和一条
窄得要命的小巷。他打算
把这秘密带进棺材。
直到下一位赶时间的乘客。' where id = 509;
update guchi set balloon_text = '答应带老婆
看海，三十年前。', guchi_title = '三十年前的约定', guchi_detail = '蜜月旅行时车坏了。
他答应总有一天，带她去海角
看日出。这个“总有一天”，
一直都是“总有一天”。', diary_comment = '一个约定捂了三十年，
是久了点。
可还不算晚。
太阳每天都会升起。' where id = 510;
update guchi set balloon_text = '路灯看起来
晕开了，
像水彩画。', guchi_title = '水彩画的路灯', guchi_detail = '他说得像个诗人。然后坦白，
自己已经躲了眼科一整年。' where id = 511;
update guchi set balloon_text = '那个哭的客人
给公司寄了
感谢信。', guchi_title = '感谢信', guchi_detail = '信被贴在了公司的公告栏上：
“谢谢您开得那么慢，我需要那样。”
青木先生读了十遍，
装作只读了一遍。' where id = 512;
update guchi set balloon_text = '说“跟上前面
那辆车”，一跟，
是公交车。', guchi_title = '跟上前面那辆车', guchi_detail = '他追了六个站。
那人跳上了公交车，
车费倒是照付了。
他说这是他这辈子最棒的一单。' where id = 513;
update guchi set balloon_text = '眼科说我
是夜盲症。
服了。', guchi_title = '夜盲症', guchi_detail = '医生说，暂时还不危险。
可对一个在黑暗里讨生活的人来说，
“暂时”这两个字很沉。' where id = 514;
update guchi set balloon_text = '带外人看遍全城，
却没带过老婆。', guchi_title = '从没带过老婆', guchi_detail = '最美的夜景、下雨时最好看的桥、
最早开门的面包店，他都知道。
却一处也没带老婆去过。', diary_comment = '每条路他都认得，
唯独不认得回家的路。
不过，路嘛，
有去就有回。' where id = 515;
update guchi set balloon_text = '老婆被我的
冷笑话逗笑了！
头一回！', guchi_title = '她笑了', guchi_detail = '结婚三十一年，大约是第三千个冷笑话。
老婆说，那是因为她累了。' where id = 516;
update guchi set balloon_text = '周五最后一班。
以后，我算
什么人呢？', guchi_title = '以后的自己', guchi_detail = '他当了很久的“司机师傅”。
试着说一句“前司机师傅”，
怎么说都不顺口。' where id = 517;
update guchi set balloon_text = '公司要调我去
开社区巴士。
还是白天！', guchi_title = '社区巴士', guchi_detail = '只有十二个站的小小社区巴士。
乘客多半是买菜回家的老奶奶。
他嘴上嫌弃，
线路却已经背熟了。' where id = 518;
update guchi set balloon_text = '买了海边的地图。
纸质的。', guchi_title = '纸质地图', guchi_detail = '根本用不着。可他还是买了，
摊开放在厨房的桌上。
老婆看见了，什么也没说，
只是笑了。', diary_comment = '不用地图的人，
为了给老婆看才买的。
害羞的人许下的约定，
就是这个样子。' where id = 519;
update guchi set balloon_text = '眼睛不行了。
最后一个夜班。', guchi_title = '最后的夜班', guchi_detail = '在夜路上跑了二十五年。
他说得很轻快。
捧着茶杯的那双手，
却不怎么轻快。', diary_comment = '给他爱吃的炸豆腐丸
多浇了点汤。
叫他下回白天来。
当然是开玩笑。' where id = 520;

update ending set text_1 = '周六凌晨四点，一辆关掉顶灯的出租车，
驶出沉睡的城市，往东开去。

副驾驶座上，坐着一位穿着
出门大衣的女士。
怀里抱着用不上的纸质地图，
和老板塞给他们的一壶热汤。', text_2 = '两人到达海角时，
天空正开始泛起粉色。
他故意把车停得很烂，
停在了悬崖边上。

周一，城里的社区巴士来了位新司机。
他给老奶奶们讲无聊的冷笑话，
大家都笑了。
因为是白天，讲笑话时的表情，
大家都看得清清楚楚。' where id = 5;

-- 日下部莲（便利店夜班店员兼小说家） -------------------------------------------

update character set name = '日下部 莲', profile = '车站前便利店的夜班店员。
也是小说家，只是六年没发表过。
二十七岁。说话总爱打比方，
而且多半是伤感的比方。', advise_text = '老板……我能把您写进小说里吗？
一个铁路底下的小摊，
和一个听人说话的男人的故事。', advise_oyaji_text = '把我写高一点。
还有，给萝卜
安排几句
好台词。' where id = 5;
update appear_comments set comment = '晚上好。夜是一个长句子，
这里是它的逗号。' where character_id = 5;
update check_comments set comment = '谢谢款待。
回日光灯下面去了。' where character_id = 5;

update guchi set balloon_text = '我的小说像
末班车，总是
差那么一点。', guchi_title = '总是差一点', guchi_detail = '六年，三份草稿，改过一次书名。
他说快写完了。
从在小摊认识他的那晚起，
他每晚都这么说。' where id = 601;
update guchi set balloon_text = '第九封退稿信。
连名字都
写错了。', guchi_title = '第九封退稿信', guchi_detail = '“日下边先生”。贴在他的书桌上。
是为了激励自己，还是为了警醒，
每天都不一样。' where id = 602;
update guchi set balloon_text = '日光灯底下，
谁的脸都是
星期一。', guchi_title = '星期一的脸', guchi_detail = '他说，在店里的灯光下，
每个人看上去都像
刚想起了什么烦心事。' where id = 603;
update guchi set balloon_text = '凌晨三点买
鸡蛋和蜡烛的
男人。为什么？', guchi_title = '鸡蛋和蜡烛', guchi_detail = '莲已经写了十一种解释。
两种很浪漫，
还有一种里出现了鬼。' where id = 604;
update guchi set balloon_text = '爸妈以为我
做的是“零售业”。', guchi_title = '零售业', guchi_detail = '父母跟邻居说，儿子是店长。
他没有纠正。
而他并不是店长。', diary_comment = '他说撒谎是为了
不让父母伤心。
其实是他害怕。
也许两样都有。' where id = 605;
update guchi set balloon_text = '第十封退稿信。
名字写对了！
算进步吗？', guchi_title = '第十封退稿信', guchi_detail = '“日下部先生：很遗憾……”
不知怎么，他觉得自己被理解了。' where id = 606;
update guchi set balloon_text = '做了六年的梦，
从什么时候
变成了习惯？', guchi_title = '梦想还是习惯', guchi_detail = '他对着锅里升起的热气发问。
因为他觉得，
热气好像在听。' where id = 607;
update guchi set balloon_text = '我在偷偷把
这里的客人
写进小说。', guchi_title = '偷偷地', guchi_detail = '疲惫的科长，爱火车的女孩，
站着吃饭的护士。名字都改了。
只有那份温柔，原样照搬。' where id = 608;
update guchi set balloon_text = '店后面的猫
不理我。连猫
都给我退稿。', guchi_title = '猫的退稿', guchi_detail = '住在店后面的野猫，
喂的东西照收，聊天一概不收。
他把它当作同行来尊重。' where id = 609;
update guchi set balloon_text = '婚礼上我致辞，
全场都哭了。', guchi_title = '婚礼致辞', guchi_detail = '那是他写过最好的东西。
四分钟长，
哪里都不会刊登。', diary_comment = '为别人写的时候，
他写得最好。
写小说也
试试这样吧。' where id = 610;
update guchi set balloon_text = '我也许只是
自己人生里的
配角。', guchi_title = '配角', guchi_detail = '他笑着说，像在试一句台词。
后来把它记在了纸巾上。' where id = 611;
update guchi set balloon_text = '差点把原稿
烧了。打火机
没气了。', guchi_title = '打火机', guchi_detail = '凌晨两点，在阳台上，
三份草稿全都要烧。
打火机闪了几下火花就没气了。
他把这当作了一篇书评。' where id = 612;
update guchi set balloon_text = '客人问厕所在
哪，好像是我
把它藏起来了。', guchi_title = '被藏起来的厕所', guchi_detail = '他估计一晚上有八十次。
想过写张告示，
也想过写首诗。' where id = 613;
update guchi set balloon_text = '那个学生读了
第一章，说想
看后面的！', guchi_title = '想看后面的', guchi_detail = '遥在末班车上用手机看完，
发来三条
全是感叹号的消息。' where id = 614;
update guchi set balloon_text = '要是我根本
没有才华呢。', guchi_title = '如果没有才华', guchi_detail = '压在所有问题底下的那个问题。
他终于说出了口。
小摊并没有塌下来。', diary_comment = '只有写东西的人，
才会害怕
自己没有才华。所以，
他是个写东西的人。' where id = 615;
update guchi set balloon_text = '今晚写了一页，
而且我很
喜欢！', guchi_title = '喜欢的一页', guchi_detail = '在一点的面包到货和两点的高峰
之间，写在订货单的背面。
他念给老板听了。
写的是热气。' where id = 616;
update guchi set balloon_text = '这故事也许
不属于我，
属于这里。', guchi_title = '这里的故事', guchi_detail = '写得越多，就越不是他自己的故事，
也就写得越好。
让人不甘心，但很了不起。' where id = 617;
update guchi set balloon_text = '买了个打火机。
给灯笼用的。', guchi_title = '新打火机', guchi_detail = '旧的那个，现在成了书签。
新的给老板点灯笼用。
火嘛，还是这么用比较好。' where id = 618;
update guchi set balloon_text = '有个短篇奖，
周五截稿。', guchi_title = '短篇小说奖', guchi_detail = '小杂志的小奖，篇幅限制很短。
六年长篇的答案，
也许只要三十页。', diary_comment = '长篇写了六年，
需要的是三十页。
人生就是这样。
短一点也无妨。' where id = 619;
update guchi set balloon_text = '写完了。
写的是这里。', guchi_title = '铁路底下', guchi_detail = '三十一页。高架桥下的小摊，
一个听人说话的老头，以及
八个想有人听他们说话的人。', diary_comment = '他问我能不能
写进小说，我说行。
被人这么问，
还是头一回。' where id = 620;

update ending set text_1 = '一本小文学杂志的春季号，
第四十页上，
刊登了一篇名为
《铁路下的灯笼》的短篇小说。

获得了二等奖。评语写道：
“温暖，微苦，
热气腾腾。”', text_2 = '遥在车站小卖部买了五本，
一本一本地放在站台的长椅上。

莲把一本签了名的留在了小摊。
老板把它收在柜台底下，
好酒的旁边。
他说自己没读过。
书页上的折痕，可不是这么说的。' where id = 6;

-- 田边富士子（小酒馆妈妈桑） ---------------------------------------------------

update character set name = '田边 富士子', profile = '隔两条街的小酒馆“萤火虫”，
她当了三十五年妈妈桑。
六十三岁。风情万种，说话直来直去，
见谁都叫“亲爱的”，
唱歌有一点点跑调。', advise_text = '我说老板，你这摊子
从来没歇过吧？
你就不累吗？', advise_oyaji_text = '每晚都累。
可累了不等于
完了。你关的
只是一扇门。' where id = 6;
update appear_comments set comment = '晚上好呀，亲爱的。
我的座位焐热了吗？很好。' where character_id = 6;
update check_comments set comment = '先记账上吧，亲爱的。
骗你的，给。' where character_id = 6;

update guchi set balloon_text = '老主顾一个个
都退休了。
真没礼貌。', guchi_title = '没礼貌的老主顾', guchi_detail = '三十五年的客人里，
老面孔一个个少了。
真没礼貌，她说。
可他们的酒瓶，她还留在架子上。' where id = 701;
update guchi set balloon_text = '房租又涨了。
房东简直是
个恶鬼。', guchi_title = '房东', guchi_detail = '他以前也是店里的客人，
还跟她合唱过情歌。她没忘，
看样子，
他也没忘。' where id = 702;
update guchi set balloon_text = '年轻人都不来
小酒馆了。
有手机软件嘛。', guchi_title = '他们有手机软件', guchi_detail = '喝酒的软件，聊天的软件，
谈恋爱的软件。那有没有一种软件，
能在好看的灯光下，
有个女人听你说话呢？她问。' where id = 703;
update guchi set balloon_text = '今晚唱了
《港口的雨》，
三个客人哭了。', guchi_title = '港口的雨', guchi_detail = '她说那是感动的泪水。
只听她唱过一次的老板，
对此不予置评。' where id = 704;
update guchi set balloon_text = '从来没人问
妈妈桑好不好。', guchi_title = '妈妈桑还好吗', guchi_detail = '三十五年来，一直是她问别人。
自己有多想被人问一句，
直到在这里说出口才发觉。', diary_comment = '问她还好吗，
她笑了笑，然后
说了一个钟头。
以后多问问她。' where id = 705;
update guchi set balloon_text = '房东来喝酒，
我收了他
双倍的钱。', guchi_title = '双倍的账', guchi_detail = '他一声不吭地付了。
她觉得，那是他在赔不是。
她也一声不吭地收下了。' where id = 706;
update guchi set balloon_text = '萤火虫，要不
关了吧。都干了
三十五年了。', guchi_title = '关掉萤火虫？', guchi_detail = '她问这话的口气，
就像在问窗外早已看得见的天气。' where id = 707;
update guchi set balloon_text = '坐青木的车回家。
我唱，他忍。', guchi_title = '周六的归途', guchi_detail = '每周六两点。一路唱个不停，
小费是糖果。你是最好的客人，
她说。
他别无选择。' where id = 708;
update guchi set balloon_text = '那个护士
骂过我在病房
抽烟。当年！', guchi_title = '病房里的一根烟', guchi_detail = '因为胆囊住了一周院，在窗边
只抽了一根。那位护士的训话
成了传说。她至今还耿耿于怀。' where id = 709;
update guchi set balloon_text = '有个男人
求我关店。', guchi_title = '开口求她的男人', guchi_detail = '她选了店。她说不后悔，
又点了一杯。
这也是一种后悔。', diary_comment = '她选了店，没选男人。
至今还时不时想起。
选过的路，
就是这样。' where id = 710;
update guchi set balloon_text = '要是关了，
他们的酒瓶
放哪儿呢。', guchi_title = '酒瓶', guchi_detail = '架子上的酒瓶，都挂着写了名字的
纸牌。有些名字，
好多年前就不再来了。
她每周都给它们掸灰。' where id = 711;
update guchi set balloon_text = '跟房东说可能
关店，他一脸
难过。', guchi_title = '难过的房东', guchi_detail = '那个涨了房租的男人，
像丢了什么似的看着她。
她说，那是他十年来
最老实的一张脸。' where id = 712;
update guchi set balloon_text = '爬店里的楼梯，
膝盖直抗议。
叛徒！', guchi_title = '背叛的膝盖', guchi_detail = '萤火虫在一段陡楼梯的顶上。
三十五年，她踩着高跟鞋上去。
现在，要一边跟膝盖谈判一边爬。' where id = 713;
update guchi set balloon_text = '开个小咖啡馆
怎样？白天，
蛋糕，没醉鬼。', guchi_title = '小咖啡馆', guchi_detail = '她像开玩笑似的说完，
就开始细细讲起窗帘来。
关于窗帘，她显然
已经想得清清楚楚。' where id = 714;
update guchi set balloon_text = '那个护士来店里，
一直待到天亮。', guchi_title = '待到天亮', guchi_detail = '为了抽烟的事吵了一个钟头，
然后聊别的一直聊到天亮。
玩得开心，这一点，
两个人谁也不肯承认。', diary_comment = '两个倔女人，
发现彼此一样倔。
在我这儿并排坐，
还是不乐意。' where id = 715;
update guchi set balloon_text = '公园边上有
空铺子！
又亮又便宜！', guchi_title = '空铺子', guchi_detail = '大大的窗户，门口就是公交站的
小铺面。这周她已经从门前
经过四回了。碰巧而已，她说。' where id = 716;
update guchi set balloon_text = '三十五年，
都是别人的夜。
我的夜呢？', guchi_title = '别人的夜晚', guchi_detail = '她用一辈子，
让别人的夜晚过得开心。
自己的夜晚什么时候开始呢？
她轻声问。' where id = 717;
update guchi set balloon_text = '公园那铺子也是
房东的。房租
只要一半！', guchi_title = '公道价', guchi_detail = '他说半价租给她，还说这是生意。
她就装作
相信了他。' where id = 718;
update guchi set balloon_text = '把酒瓶，
一瓶瓶还回去。', guchi_title = '归还酒瓶', guchi_detail = '她开始给不再来的老主顾的家人
打电话。有人哭了。
一位太太说，想用丈夫的那瓶酒，
喝最后一杯。', diary_comment = '把酒瓶一瓶瓶
还回去。关店，
就该是
这样关。' where id = 719;
update guchi set balloon_text = '周六最后一晚。
别来啊！', guchi_title = '萤火虫的最后一夜', guchi_detail = '三十五年。最后一夜，
最后一首《港口的雨》。嘴上说别来，
却把时间跟每个人都说了两遍。', diary_comment = '嘴上说别来，
时间却说了两遍。
周六我早点收摊。
就这一回。' where id = 720;

update ending set text_1 = '萤火虫的最后一夜，热闹极了。

叫了别来的人，全都来了。
妈妈桑唱了三遍《港口的雨》。
第三遍时，谁也没笑。

两点，一辆小小的社区巴士停在店门口。
挂着“暂停载客”，车里灯火通明。
是司机借来的。', text_2 = '一个月后，公园边开了一家咖啡馆。
大大的窗户，
还有非常讲究的窗帘。

社区巴士就停在店门口。
司机十点在那儿喝咖啡，
讲无聊的冷笑话。
你是最好的客人，
妈妈桑说。' where id = 7;

-- 石川大地（夜间道路施工） -----------------------------------------------------

update character set name = '石川 大地', profile = '夜间道路施工的工人，二十四岁。
老家在北方的农村。块头大，
心肠软，特别有礼貌。
一顿吃三人份，还往家里寄钱。', advise_text = '老板……俺妈叫俺回老家。
可俺喜欢这儿，也喜欢这份活儿。
留下来，算不算自私啊？', advise_oyaji_text = '那就留下，
给家里修条路。
好路走得去，
也回得来。' where id = 7;
update appear_comments set comment = '一身灰，对不住啊！
来个大份的！' where character_id = 7;
update check_comments set comment = '吃饱了，谢谢您！
俺挖坑去啦！' where character_id = 7;

update guchi set balloon_text = '同一个坑
挖了三晚。
是个好坑！', guchi_title = '好坑', guchi_detail = '燃气管、水管，然后是电缆。
三家公司，三个晚上，一个坑。
大地还是挺骄傲的。' where id = 801;
update guchi set balloon_text = '出租车司机
冲俺们的锥桶
嚷嚷来着。', guchi_title = '冲锥桶嚷嚷', guchi_detail = '锥桶没有回嘴。
大地替它道了歉。
他常常替各种东西道歉。' where id = 802;
update guchi set balloon_text = '想俺妈种的米。
城里的米，
吃着孤单。', guchi_title = '孤单的米', guchi_detail = '在老家，米是自家田里打的。
在这儿，米装在车站前
小店的塑料盒里。' where id = 803;
update guchi set balloon_text = '小黑学会
握手了！
视频来啦！', guchi_title = '小黑握手', guchi_detail = '小黑是家里的狗，一只
气度不凡的黑色土狗。大地每次休息
都要看，已经看了四十来遍。' where id = 804;
update guchi set balloon_text = '俺寄钱回去，
俺妈寄米回来。', guchi_title = '用米来还', guchi_detail = '每个月都会寄来一袋米，
附着一张“好好吃饭”的字条。
他还没告诉她，
自己没有电饭锅。', diary_comment = '妈寄米，儿子寄钱。
谁都不说想见面。
不过，米已经
替他们说了。' where id = 805;
update guchi set balloon_text = '出租车司机
给锥桶道歉了！', guchi_title = '赔礼', guchi_detail = '第二天晚上他来了，
冲锥桶微微低了低头。
大地代表锥桶，也回了个礼。' where id = 806;
update guchi set balloon_text = '工头叫俺
去考证。
俺怕。', guchi_title = '执照', guchi_detail = '重型机械的执照。考下来就能开挖掘机，
工资会涨，也算独当一面了。
考试有笔试。
他怕的就是那个笔试。' where id = 807;
update guchi set balloon_text = '那个护士给俺
包了手，还
训了俺一顿。', guchi_title = '护士的训话', guchi_detail = '手被铁板边划破，夜里去了急诊。
樱井小姐一边包扎，一边
训了他十分钟。他说那是个美好的回忆。' where id = 808;
update guchi set balloon_text = '吃了四碗！
破纪录没？', guchi_title = '四碗', guchi_detail = '没破，老板说。
纪录是上周二，
大地自己创下的五碗。' where id = 809;
update guchi set balloon_text = '俺妈闪了腰。
她说没事。', guchi_title = '哪里没事', guchi_detail = '姐姐打来电话，说妈妈又一个人
扛米袋了。他寄了钱。
其实，他想把自己
寄回去。', diary_comment = '想同时待在两个地方。
好儿子都是这样。
能做到的，
只有那颗心。' where id = 810;
update guchi set balloon_text = '笔试里有的字，
俺不认识。', guchi_title = '难认的字', guchi_detail = '他买了一本小学生字典。
休息时，在工作灯下，
坐在倒扣的水桶上翻。' where id = 811;
update guchi set balloon_text = '没考过。
差两分。
两分啊！', guchi_title = '两分', guchi_detail = '实操满分，笔试差了两分。
他说没事。
然后点了六个鸡蛋。' where id = 812;
update guchi set balloon_text = '有人把车停在
工地上。刚铺
好的路啊！', guchi_title = '刚铺好的路', guchi_detail = '崭新的沥青上留下了轮胎印。
大地长这么大，从没大声
嚷过。这回，差一点。' where id = 813;
update guchi set balloon_text = '那个学生教
俺认字。
可严了！', guchi_title = '严厉的老师', guchi_detail = '遥在柜台上翻生字卡。
答对了，她就拍柜台。
老板叫她别拍了。' where id = 814;
update guchi set balloon_text = '俺妈说为了地，
叫俺回去。', guchi_title = '回来吧', guchi_detail = '这是妈妈第一次开口求他。
她一向都说“你想干啥就干啥”。
从那以后，
他就没睡好过。', diary_comment = '从不开口的妈
开口了。难啊。
可她不是为了地，
是想见儿子。' where id = 815;
update guchi set balloon_text = '再考一回！
考前四碗，
图个吉利！', guchi_title = '图吉利的四碗', guchi_detail = '他认定关东煮能带来好运。
老板没有纠正他。
好运这种事，
轮不到老板插嘴。' where id = 816;
update guchi set balloon_text = '比起老家，更
喜欢这儿，算不
算自私？', guchi_title = '自私吗', guchi_detail = '他喜欢夜里的城市、工作灯和工友。
喜欢这些，让他心里有愧。
说起这个的时候，
他吃得慢了一点。' where id = 817;
update guchi set balloon_text = '工头说要
让俺当副手。
俺啊！', guchi_title = '副手', guchi_detail = '考下来，就让他带自己的班组。
“俺啊”，他说了三遍。
像是在确认是不是真的。' where id = 818;
update guchi set balloon_text = '老家的田间路，
俺能修。', guchi_title = '老家的田间路', guchi_detail = '通往村子的路，每年春天都被水淹。
有执照，有机器，再有一个长长的
暑假，他就能亲手修好。', diary_comment = '亲手修好
妈妈门前的路。
这就是答案。
比我出的主意好。' where id = 819;
update guchi set balloon_text = '考过了！
第二个告诉您！', guchi_title = '考过了！', guchi_detail = '从考场一路跑过来的。
妈妈在电话那头哭了，
小黑叫了。老板排第二，
这就够了。', diary_comment = '今晚五碗。
新纪录，我请客。
好路，
从吃饱饭开始。' where id = 820;

update ending set text_1 = '初夏的一个夜晚，小摊前的路
封起来了。

锥桶排开，工作灯亮起，
一个块头很大的年轻工头
带着一支小小的班组，
从道口一直到灯笼，
慢慢地、完美地，
铺上了崭新的沥青。', text_2 = '天亮时，大家把水桶排成一排坐下，
老板给每个人都盛了吃的。

八月，工头休了暑假。
九月，寄来了一张照片。
一条穿过绿油油稻田的、
平平整整的新路。
一位得意洋洋的老奶奶。
还有一只在握手的黑狗。' where id = 8;

-- 老板一个人的酒，与大团圆 -----------------------------------------------------

update ending set text_1 = '那天夜里，小摊上一个客人也没有。
这样的事，已经好久没有过了。

老板绕到柜台客人的那一边，
在客人的凳子上坐下，
给自己倒了一杯。

三十年。上司和房东，考试和膝盖，
火车、母亲和大海，他都听过了。
关于自己，他却一次也没说过。
没有人问过，
他也觉得这样挺好。

他六十八岁了。手脚慢了。
有些早上，锅比从前沉了。

“那么，”老板对灯笼说，
“我自己又怎么样呢？”

灯笼像往常一样，一声不吭。
道口的警报铃响了起来。' where id = 9;

update ending set text_1 = '大家一下子全来了。
小摊可不是为这个阵仗搭的。

提着好啤酒的科长。
戴制服帽的站务员。腋下夹着
黄铜牌子的信号员。
一路拌着嘴来的护士和
咖啡馆的妈妈桑。把社区巴士
停在外面的出租车司机。
拿着杂志的作家。
扛着北方米袋的工头。

八个人，三张凳子。

“您坐，老板。”护士说，
“今晚，轮到我们听您说了。”', text_2 = '就这样，三十年来头一回，
老板发起了牢骚。

说膝盖，说天气，
说萝卜再也没有从前那么好吃了。

大家一个字也没有漏听。

然后，道口的铃响了，末班车开过，
灯笼一直亮着。
今后，也会一直亮着。

谢谢你替我看着小摊。' where id = 10;
