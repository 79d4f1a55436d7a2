-- Korean words for the rows of shared.sql: the same story as en.sql and
-- jp.sql, told in Korean. Line breaks are part of the texts and fall between
-- words: balloons hold three lines of about eight syllables at size 20,
-- windows lines of about seventeen at size 30, the owner's replies about ten.
-- Quotes are typographic (“” ‘’), so no quote needs escaping.

-- System messages -------------------------------------------------------------

update system set message = '어서 와! 앉아, 앉아.' where key = 'WELCOM_TEXT';
update system set message = '다 해서 %d엔이야.
또 와.' where key = 'CHECK_PRE_TEXT';
update system set message = '이 손님, 이제 이 가게가
꽤 편해진 모양이야.' where key = 'GUEST_LEVEL_UP_DETAIL';
update system set message = '포장마차를 연 밤' where key = 'OYAJI_TAB_OP_TEXT';
update system set message = '주인장 홀로 한잔' where key = 'OYAJI_TAB_ED1_TEXT';
update system set message = '여덟 손님과 의자 셋' where key = 'OYAJI_TAB_ED2_TEXT';
update system set message = '오늘 밤은 이만 문 닫을까?' where key = 'EXIT_TITLE_TEXT';
update system set message = '두둑한 팁 %d엔!' where key = 'REWARD_MONEY_TEXT';
update system set message = '대박! 손님이 몰려온다!' where key = 'REWARD_FEVER_TEXT';
update system set message = '지금은 기록을
저장할 수 없어요.' where key = 'SAVE_FAILED_TEXT';
update system set message = '이제 다시 기록을
저장할 수 있어요.' where key = 'SAVE_WORKS_TEXT';
update system set message = '건널목 경보기가 밤새 울리는
철교 밑 어둠 속에,
빨간 초롱을 내건 작은 오뎅 포장마차가 있다.

주인장이 이 포장마차를 연 지 삼십 년.
말수는 적다. 대신 잘 들어 준다.

막차가 떠나도
하루의 피로는 아직 몸에 들러붙어 있다.
말을 안 듣는 상사, 망쳐 버린 시험,
끝나지 않는 야간 근무.
손님들은 카운터에 앉아
그것을 하나씩 여기 내려놓고 간다.

국물은 담백하게, 푸념은 묵직하게.
그게 이 장사다.

둥실 떠오르는 푸념을
날아가 버리기 전에 건져 주자.
냄비는 비우지 말 것.
잘 들어 주면, 한 사람 또 한 사람,
손님들은 찾던 것을 찾게 되겠지.

경보기가 울린다.
초롱에 불이 켜진다.
어서 와.' where key = 'OPENING_TEXT';

-- Foods -----------------------------------------------------------------------

update food set name = '무', detail = '두툼하게 썰어 국물을 듬뿍
머금을 때까지 푹 끓인 무.
“포장마차 솜씨는 무를 보면
안다”고 주인장은 말한다.
맞는 말이다.' where id = 0;
update food set name = '달걀', detail = '삶은 뒤 하루 종일 국물에
담가, 오래된 초롱 같은 빛깔이
된 달걀 한 알.' where id = 1;
update food set name = '곤약', detail = '탱글탱글 탄력 있는 세모 곤약.
그 자체로는 거의 아무 맛도 없지만
무엇이든 빨아들인다.
죄책감은 제로.' where id = 2;
update food set name = '치쿠와', detail = '생선 살을 구워 만든 어묵 통.
가운데 구멍은 국물을 위한 걸까,
세상을 들여다보기 위한 걸까.' where id = 3;
update food set name = '두부튀김', detail = '겉은 바삭, 속은 폭신.
좀처럼 식지 않는 것이
좋은 대화를 닮았다.' where id = 4;
update food set name = '실곤약 매듭', detail = '꼭 묶은 투명한 면.
젓가락에서는 미끄러져 달아나지만
속에는 부담이 없다.' where id = 5;
update food set name = '간모도키', detail = '당근과 우엉을 섞은 두부 튀김.
이름은 ‘기러기 흉내’라는 뜻이지만
속는 사람은 아무도 없다.' where id = 6;
update food set name = '한펜', detail = '냄비 속에서 봉긋 부풀어 오르는
폭신폭신한 하얀 어묵.
쪼그라들기 전에 얼른 드세요.' where id = 7;
update food set name = '떡 유부주머니', detail = '유부 주머니에 떡을 넣고
박고지 끈으로 묶은 것.
선물을 풀듯이 열어서 먹자.' where id = 8;
update food set name = '사쓰마아게', detail = '살짝 달콤한 황금빛 튀김어묵.
포장마차마다 맛이 다른데,
주인장 것은 생강이 들어간다.' where id = 9;
update food set name = '다시마 매듭', detail = '꼭 묶은 다시마.
국물에 깊은 맛을 내 주고
대가는 아무것도 바라지 않는다.' where id = 10;
update food set name = '감자', detail = '통째로 부드럽게 삶은 감자.
살살 들어 올리세요.
밤새도록 부서질 때만
기다리고 있었으니까.' where id = 11;
update food set name = '정어리 완자', detail = '정어리 살과 생강을
손으로 빚어 만든 완자.
진하고 조금 투박해서
따끈한 사케와 잘 어울린다.' where id = 12;
update food set name = '양배추 롤', detail = '다진 고기를 양배추로 말아
박고지로 묶은 것.
어느 집의 맛이 난다.' where id = 13;
update food set name = '소 힘줄 꼬치', detail = '몇 시간이나 푹 끓여
흐물흐물해진 소 힘줄 꼬치.
이걸 넣고 나면 국물은
두 번 다시 예전으로 돌아가지 않는다.' where id = 14;
update food set name = '문어', detail = '부드러움이 남도록
천천히 삶은 문어 다리.
삶는 데는 끈기가, 먹는 데는
약간의 용기가 필요하다.' where id = 15;
update food set name = '토마토', detail = '껍질을 벗겨 국물에 데운
토마토 한 알.
오랜 단골들은 투덜댔다.
그러고는 한 그릇 더 시켰다.' where id = 16;
update food set name = '주인장의 새우 완자', detail = '새우와 마를 손으로 곱게 치대
유자 향을 입힌 완자.
주인장이 하룻밤에 조금만 만드는,
마음에 드는 손님만을 위한 한 접시.' where id = 17;

-- 모리 다다시 (과장) ----------------------------------------------------------

update character set name = '모리 다다시', profile = '문구 회사 과장, 마흔여덟 살.
예의 바른 것만이 장점이다.
연설을 좋아하는 부장과 정시에
퇴근하는 부하들 사이에 끼어
오늘 밤도 납작해져 있다.', advise_text = '사장님… 딸아이가 벌써 일 년째
저랑 말을 안 해요.
무슨 말을 해야 할까요?', advise_oyaji_text = '말하려 들지 마.
물어봐.
그리고 들어.
내가 늘 하는 것처럼.' where id = 0;
update appear_comments set comment = '안녕하세요… 지친 남자
한 명, 앉아도 될까요?' where character_id = 0;
update check_comments set comment = '잘 먹었습니다.
내일도 회사네요.' where character_id = 0;

update guchi set balloon_text = '또 야근.
우리 층 불은
꺼질 줄을 몰라.', guchi_title = '꺼지지 않는 불', guchi_detail = '빌딩에서 마지막까지 불이 켜진
곳은 모리 씨네 층이다.
불을 끄는 것도 매일 밤 모리 씨.
명함을 가진 경비원인 셈이다.' where id = 101;
update guchi set balloon_text = '부장님 훈시
40분. 내용은
딱히 없음.', guchi_title = '내용 없는 훈시', guchi_detail = '매주 월요일, 부장은 ‘정신력’에
대해 연설한다. 모리 씨는 시간을
재기 시작했다. 최장 기록은 52분.' where id = 102;
update guchi set balloon_text = '9시 전에 퇴근한
게 언제가
마지막이더라.', guchi_title = '9시 전', guchi_detail = '떠올려 보려 했지만 떠오르지 않는다.
아마 딸이 초등학교에
들어간 해였을 것이다.' where id = 103;
update guchi set balloon_text = '신입들은 6시
정각에 칼퇴.
좋은 일이죠.', guchi_title = '6시 정각 칼퇴근', guchi_detail = '웃으며 말한다. 절반은 언짢다.
나머지 절반은 어떻게 하면
저렇게 퇴근할 수 있는지
진심으로 알고 싶다.' where id = 104;
update guchi set balloon_text = '딸이 날 부르는
말은 “저기”뿐.', guchi_title = '“저기”뿐', guchi_detail = '“아빠”도 “아버지”도 아니다.
“저기, 비켜 봐.” “저기, 리모컨.”
그것조차 소중히 여기는 자신이
좀 서글프다고 본인은 말한다.', diary_comment = '자식이 건넨 말을
세고 있는 남자는
어엿한 아버지야.
묻는 걸 잊었을 뿐이지.' where id = 105;
update guchi set balloon_text = '오늘 훈시는
속편이었어요.
후편은 월요일.', guchi_title = '속편', guchi_detail = '부장은 ‘다음 화에 계속’을 배웠다.
모리 씨는 볼펜이 손바닥에도
써진다는 걸 배웠다.' where id = 106;
update guchi set balloon_text = '스테이플러도
커리어일까요?
서른 종류 팔아요.', guchi_title = '서른 종류의 스테이플러', guchi_detail = '어떤 모델이든 무게와 소리로 안다.
솜씨는 확실하다. 다만 그게
무슨 쓸모가 있는지는
전혀 자신이 없다.' where id = 107;
update guchi set balloon_text = '저 어르신 손,
우리 아버지 손을
닮았네요.', guchi_title = '아버지의 손', guchi_detail = '옆에 앉은 전직 신호수의 손은
나무뿌리처럼 울퉁불퉁하다.
모리 씨의 아버지도 손으로 일했다.
힘들다는 말은 한 번도 하지 않았다.' where id = 108;
update guchi set balloon_text = '막차가 만원이라
가방 혼자
딴 데 갔어요!', guchi_title = '만원 막차', guchi_detail = '가방은 세 사람 건너편에서
문에 짓눌려 있었다.
둘은 종점에서 재회했다.' where id = 109;
update guchi set balloon_text = '아내와는 문자.
같은 집인데.', guchi_title = '같은 집에서 문자', guchi_detail = '아내는 그가 일어나기 전에 나가고,
그는 아내가 잠든 뒤에 돌아온다.
냉장고 문의 메모가
두 사람의 대화다.', diary_comment = '냉장고 메모도
연애편지야. 그래도 가끔은
얼굴 보고
답장해 줘야지.' where id = 110;
update guchi set balloon_text = '근속 26년.
만든 건
파일 정리법.', guchi_title = '근속 26년', guchi_detail = '스물둘 되던 봄에 입사했다.
그가 고안한 파일 정리법은
세 개 층에서 쓰이고 있다.
그가 만든 줄은 아무도 모른다.' where id = 111;
update guchi set balloon_text = '옛날엔요,
선생님이 될
생각이었어요.', guchi_title = '되지 못한 선생님', guchi_detail = '임용 시험에 붙었지만 가지 않았다.
아버지가 아팠고, 회사 월급이
더 많았다. 후회는 없다.
그는 그 말을 두 번 한다.' where id = 112;
update guchi set balloon_text = '제 무릎이
사무실 프린터보다
더 삐걱대요.', guchi_title = '삐걱대는 무릎', guchi_detail = '그의 층 프린터는 소음으로
유명하다. 요즘 계단에서는
모리 씨의 무릎이 그와 겨루고 있다.' where id = 113;
update guchi set balloon_text = '딸은 제가 하루
종일 뭘 하는지
알까요?', guchi_title = '아빠의 하루', guchi_detail = '딸은 아빠가 회의만 한다고
생각하는 것 같다. 실제로 대부분
회의이긴 하지만, 그게 다 딸을
위해서라고 말해 주고 싶다.' where id = 114;
update guchi set balloon_text = '딸 발표회를
두 번 다 놓쳤어요.', guchi_title = '두 번의 발표회', guchi_detail = '아홉 살의 피아노. 열두 살의 피아노.
둘 다 중요한 회의가 있던 날이었고,
그 회의의 주제는 이제
기억도 나지 않는다.', diary_comment = '놓친 발표회는
전부 기억하고
회의는 하나도 기억 못 해.
그걸로 충분하지.' where id = 115;
update guchi set balloon_text = '오늘은 비싼
맥주 샀어요.
비밀이에요.', guchi_title = '비싼 맥주', guchi_detail = '작은 반항이다. 승강장에서 천천히
마시는 10분 동안,
휴가 나온 사람 같은 기분이었다.' where id = 116;
update guchi set balloon_text = '제가 하루 쉬면
알아채는 사람이
있을까요?', guchi_title = '누가 알아챌까', guchi_detail = '그는 두 가지 답이 똑같이 무섭다.
자기가 없으면 다 무너지는 것,
그리고 아무것도 무너지지 않는 것.' where id = 117;
update guchi set balloon_text = '딸이 교사가
되고 싶대요.
말도 안 하고.', guchi_title = '선생님이 되고 싶은 딸', guchi_detail = '부엌 식탁에서 대학 안내서를 봤다.
사범대학. 두 번 읽고,
원래 있던 자리에
그대로 되돌려 놓았다.' where id = 118;
update guchi set balloon_text = '딸네 반이 축제 때
오뎅 가게를 한대요.', guchi_title = '축제의 오뎅 가게', guchi_detail = '아내가 냉장고 메모로 알려 줬다.
금요일. 학부모 도움 환영.
그는 그 메모를 열한 번 읽었다.', diary_comment = '갈 생각 없는 사람은
메모를 열한 번이나
읽지 않아.
갈 생각인 거야.' where id = 119;
update guchi set balloon_text = '금요일에 쉬어요.
몇 년 만에 처음.', guchi_title = '금요일 휴가', guchi_detail = '소리 내어 말해서 진짜로 만들었다.
이번 주 부장의 연설은
다른 누군가가 들으면 된다.', diary_comment = '오늘 밤 무 써는 법을
가르쳐 줬어. 껍질은 두껍게,
불은 약하게, 서두르지 말고.
사람도 마찬가지야.' where id = 120;

update ending set text_1 = '금요일 밤, 모리 씨는 오지 않았다.

포장마차는 조용했고, 주인장은
평소보다 조금 더 오래 무를 끓였다.
누군가를 위해 따뜻하게
데워 두기라도 하듯이.

월요일, 우표 없는 편지 한 통이
초롱 밑으로 밀어 넣어져 있었다.', text_2 = '안에는 사진이 한 장. 학교 축제,
김이 자욱한 천막, 빌린 앞치마를 두르고
웃으며 오뎅을 뜨는 남자.
그 옆에서 아빠를 닮은 진지한 눈썹의
소녀가 팻말을 들고 있었다.

뒷면에는 또박또박한 글씨로
“무가 제일 먼저 다 팔렸어요. — M”' where id = 1;

-- 니시노 하루카 (대학생) ------------------------------------------------------

update character set name = '니시노 하루카', profile = '경제학과 2학년. 사실은 못 말리는
철도 덕후. 패밀리 레스토랑에서
아르바이트 중. 취업 준비가 무섭고,
말하는 속도는 남들의 두 배.', advise_text = '아저씨, 저 철도 회사에서 일하고 싶어요.
근데 부모님은 “번듯한 회사”에 가래요.
말하는 건 지원하기 전? 후?', advise_oyaji_text = '먼저 너 자신한테
말하고 나서야.
보니까 벌써
말한 것 같은데.' where id = 1;
update appear_comments set comment = '안녕하세요! 달걀 있어요?
있다고 해 주세요!' where character_id = 1;
update check_comments set comment = '와, 진짜 맛있었다!
또 올게요!' where character_id = 1;

update guchi set balloon_text = '경제학은 감정
있는 척하는
수학이잖아요.', guchi_title = '감정 있는 수학', guchi_detail = '무난해 보여서 경제학과를 골랐다.
세 학기가 지난 지금도 오전 열 시
전에는 수요와 공급을 구별 못 한다.' where id = 201;
update guchi set balloon_text = '파르페가 차갑다고
클레임이
들어왔어요.', guchi_title = '차가운 파르페', guchi_detail = '패밀리 레스토랑에서 손님은
언제나 옳다. 아이스크림에 대해
틀린 말을 할 때조차도.' where id = 202;
update guchi set balloon_text = '다들 계획이
있대요. 저는
시간표가 있죠.', guchi_title = '다들 있는 계획', guchi_detail = '친구들은 인턴 얘기뿐이다.
하루카는 네 노선의 막차 시간을
줄줄 외운다. 그건 아직
직업이라고 할 수 없다.' where id = 203;
update guchi set balloon_text = '23시 42분 급행,
오늘 소리 달라요!
들어 봐요!', guchi_title = '23시 42분 급행', guchi_detail = '그녀는 소리만으로 열차를 구별한다.
학교에서는 아무한테도 말한 적 없다.
매일 밤 그 소리를 듣는 주인장은
그저 고개를 끄덕인다.' where id = 204;
update guchi set balloon_text = '엄마 말로는 철도는
취미일 뿐이래요.', guchi_title = '취미일 뿐, 미래는 아냐', guchi_detail = '엄마는 좋은 뜻으로 하는 말이다.
그리고 냉장고에는 공무원 시험
날짜 목록이 붙어 있다.', diary_comment = '엄마가 틀렸어.
하지만 사랑해서
틀린 거야. 그런 건
참을성이 필요하지.' where id = 205;
update guchi set balloon_text = '파르페 손님
또 왔어요. 더
따뜻하게 달래요.', guchi_title = '파르페의 역습', guchi_detail = '핫초코를 권했더니, 그건 파르페가
아니라고 했다. 그녀는 아직도
그 말을 곱씹고 있다.' where id = 206;
update guchi set balloon_text = '취준생 정장은
다 장례식
옷 같아요.', guchi_title = '검은 정장', guchi_detail = '캠퍼스 전체가 똑같은 검은 정장으로
갈아입었다. 하루카 말로는 모두의
개성을 위한 장례식 같단다.' where id = 207;
update guchi set balloon_text = '여기 할아버지,
기적 소리를 다
외우셨대요. 존경!', guchi_title = '기적 소리 달인', guchi_detail = '오카와 씨는 마지막 열차 네 대를
기적 소리만으로 맞혔다. 하루카는
이제 그를 “스승님”이라 부른다.
그는 싫은 척한다.' where id = 208;
update guchi set balloon_text = '시험지에 기차
그렸어요. 가산점?
없대요.', guchi_title = '가산점', guchi_detail = '4번 문제는 수요 곡선을 그리라고
했다. 그녀는 곡선을 그렸다. 그 위에
기차가 있었을지도 모른다.' where id = 209;
update guchi set balloon_text = '친구들은 인턴.
저는 공짜 파르페.', guchi_title = '공짜 파르페', guchi_detail = '대타를 세 번 뛰어 준 값으로 점장이
준 것이다. 이번 주에 있었던 일 중
가장 좋은 일이었고,
그게 좀 걱정스럽다.', diary_comment = '친구랑 비교하는 건
남의 그릇을 쳐다보며
오뎅을 먹는 거나
마찬가지야.' where id = 210;
update guchi set balloon_text = '모자 쓰는 직업을
원하는 거,
이상한가요?', guchi_title = '모자 쓰는 직업', guchi_detail = '역무원은 모자를 쓴다. 그녀는
경제학 책보다 그 모자 사진을
훨씬 더 많이 들여다봤다.' where id = 211;
update guchi set balloon_text = '면접 한 번에
“음…”을 마흔 번
했어요.', guchi_title = '마흔 번의 “음…”', guchi_detail = '끝나고 기억을 더듬어 세어 봤다.
면접관은 다행히 세지 않았다.
아니면 말을 안 했거나.' where id = 212;
update guchi set balloon_text = '룸메가 제 요거트
먹고 뚜껑만
남겨 놔요.', guchi_title = '뚜껑', guchi_detail = '요거트가 아니라 뚜껑만, 선반 위에.
서명한 자백서처럼.
하루카는 물건에 이름을 쓰기 시작했다.' where id = 213;
update guchi set balloon_text = '철도 회사 시험에
수학이 나와요.
진짜 수학!', guchi_title = '진짜 수학', guchi_detail = '경제학도 결국 쓸모가 있었던 것이다.
그녀는 그 점을 꼭 기록해 두고 싶다.' where id = 214;
update guchi set balloon_text = '떨어지면, 진짜
원했다는 거잖아요.', guchi_title = '원한다는 것', guchi_detail = '도전하지 않는 게 더 쉽다고 그녀는
말한다. 그러면 아무도 모르니까.
처음부터 관심 없던 척할 수 있으니까.', diary_comment = '관심 없다는 녀석이
제일 관심 있는 법이야.
벼랑 끝까지 왔어.
뛰게 둬.' where id = 215;
update guchi set balloon_text = '캠퍼스보다
이 역을 더 잘
알아요.', guchi_title = '나의 진짜 캠퍼스', guchi_detail = '어느 벤치가 따뜻한지, 어느 자판기가
거스름돈을 떼먹는지, 어느 비둘기가
대장인지 그녀는 다 안다.' where id = 216;
update guchi set balloon_text = '꿈의 직업이
그냥 기분일
뿐이면요?', guchi_title = '그냥 기분', guchi_detail = '어떤 밤엔 궁금해진다. 기차를
좋아하는 걸까, 떠나는 기차를
바라보는 걸 좋아하는 걸까.' where id = 217;
update guchi set balloon_text = '고양이 앞에서
면접 연습.
“음…” 제로!', guchi_title = '모의 면접', guchi_detail = '고양이는 엄격한 면접관이었고
도중에 나가 버렸다. 하루카는
성공으로 치기로 했다.' where id = 218;
update guchi set balloon_text = '옛 신호소를
헐어 버린대요.', guchi_title = '옛 신호소', guchi_detail = '오카와 씨가 조용히 알려 줬다.
그 뒤로 철도 회사에서 일하고 싶은
마음이 더 커졌다. 이유는 그녀도
설명하지 못한다.', diary_comment = '늙은이가 사랑한
일이라서 젊은 애가
그 일을 원하는 거야.
일은 그렇게 이어지지.' where id = 219;
update guchi set balloon_text = '철도 회사에
몰래 지원했어요!', guchi_title = '비밀 지원서', guchi_detail = '스스로를 말려 버리기 전에,
새벽 두 시에 보냈다.
면접은 월요일.
그러고는 곧장 여기로 왔다.', diary_comment = '달걀 하나 서비스로
줬어. 달걀은 용기에
좋거든. 이제 용기가
필요할 테니까.' where id = 220;

update ending set text_1 = '건널목에 봄이 왔다.

어느 저녁, 23시 42분 급행 소리에
주인장이 냄비에서 고개를 들자
건너편 승강장에
살짝 큰 모자를 쓴
역무원이 보였다.', text_2 = '그녀는 초롱을 보더니 팔 전체로
손을 흔들었다. 제복 입은 사람은
원래 그러면 안 되는데.

주인장은 국자를 들어 올렸다.
열차는 정시에 출발했다.' where id = 2;

-- 오카와 겐조 (전직 신호수) ---------------------------------------------------

update character set name = '오카와 겐조', profile = '이 포장마차 앞 건널목에서 사십 년
동안 신호수로 일한 남자. 일흔한 살.
고집 세고 입이 험하며, 뭐든 한마디
해야 직성이 풀린다.
아내 손에 매일 걷기 운동 중.', advise_text = '…주인장. 헐어 버릴 신호소에서
나더러 테이프를 끊으라는군.
가야 하나?', advise_oyaji_text = '가. 누군가는
제대로 배웅해
줘야지. 당신만 한
적임자가 어딨어.' where id = 2;
update appear_comments set comment = '흥. 아직도 하는군.
좋아.' where character_id = 2;
update check_comments set comment = '자, 기미에가 기다린다.
간다.' where character_id = 2;

update guchi set balloon_text = '스마트폰만 보고
다들 고개를 푹.
소 떼 같으니.', guchi_title = '고개 숙인 사람들', guchi_detail = '오카와 씨는 승강장에서 휴대폰만
보는 사람을 센다. 마흔한 명까지
센 적도 있다. 그가 세는 걸 보려고
고개를 든 사람은 아무도 없었다.' where id = 301;
update guchi set balloon_text = '기미에가 매일
8천 보를 걸으래.
매일!', guchi_title = '팔천 보', guchi_detail = '아내가 생일 선물로 만보기를 줬다.
그는 그것을 “간수”라고 부른다.
목표를 못 채운 날은
단 하루도 없다.' where id = 302;
update guchi set balloon_text = '은퇴라. 퇴물이
됐다는 소리겠지.', guchi_title = '은퇴와 퇴물', guchi_detail = '농담처럼 말한다. 6년째 같은
농담이다. 이제는 본인에게도
그다지 우습지 않다.' where id = 303;
update guchi set balloon_text = '새 건널목 종,
너무 얌전해. 종은
소리를 질러야지.', guchi_title = '얌전한 종', guchi_detail = '옛 종은 땡땡 울렸다. 새 종은
딩동 한다. 오카와 씨는 이것을
공공의 위험이자 개인적인 모욕으로
여긴다.' where id = 304;
update guchi set balloon_text = '사십 년 했는데,
열차는 잘만 달려.', guchi_title = '나 없이도 잘만', guchi_detail = '그는 거의 매일 밤 포장마차에서
건널목을 본다. 열차는 전부 정시다.
그게 자랑스러운 건지 허무한 건지
본인도 정하지 못한다.', diary_comment = '잘 달리는 건
어찌 보면 그가 그렇게
가르쳐서야. 내 입으로
말해 줄 생각은 없지만.' where id = 305;
update guchi set balloon_text = '간수가 7,999보래.
한 걸음 채우러
다시 나갔지.', guchi_title = '마지막 한 걸음', guchi_detail = '밤 열한 시에 골목 끝까지 걸어갔다
돌아왔다. 기미에는 창가에서
그걸 보며 웃었다.' where id = 306;
update guchi set balloon_text = '손자가 신호수는
뭐 하냐고 묻더군.
말문이 막혔어.', guchi_title = '신호수가 하는 일', guchi_detail = '사십 년을 했는데, 아이가 좋아할
말로는 설명하지 못했다.
“사람들을 지켰지.” “슈퍼히어로처럼?”
“아니.” 그는 말했다.' where id = 307;
update guchi set balloon_text = '간호사가 나더러
염분이 높대.
말도 안 되지.', guchi_title = '너무 짠 국물', guchi_detail = '사쿠라이 씨가 그의 그릇을 보고,
그를 봤다. 그 뒤로 그는 싱거운
국물을 두 번 주문했다. 본인은 부인한다.' where id = 308;
update guchi set balloon_text = '요즘 젊은것들.
뭐, 몇몇은
봐줄 만하지.', guchi_title = '몇몇은 봐줄 만하다', guchi_detail = '딱히 누구를 보는 건 아닌 척 말한다.
대개 그 시선 끝에는 여대생이 있다.' where id = 309;
update guchi set balloon_text = '아직 4시 10분 기상.
맞을 열차도 없이.', guchi_title = '4시 10분', guchi_detail = '이십 년 동안 첫 근무는 네 시 반에
시작됐다. 그가 은퇴했다는 소식은
아직 그의 몸에 전해지지 않았다.', diary_comment = '일이 끝난 뒤에도
그 일의 시간을 지키는
사람이 있어.
그것도 일종의 의리야.' where id = 310;
update guchi set balloon_text = '내년 봄이면
기미에랑 50년.
뭘 주지?', guchi_title = '오십 년', guchi_detail = '금혼식이다. 꽃으로는 모자랄 것
같고, 만보기는 이미 받았다.' where id = 311;
update guchi set balloon_text = '그 사고 난 밤 얘기,
기미에한테 안 했어.', guchi_title = '사고가 난 밤', guchi_detail = '82년 어느 겨울밤, 선로 위에서 차가
멈춰 섰다. 그는 백 미터를 남기고
열차를 세웠고, 집에 돌아가서는
아무 말도 하지 않았다.' where id = 312;
update guchi set balloon_text = '역 벤치를
옮겨 놨어.
대체 왜?!', guchi_title = '옮겨진 벤치', guchi_detail = '왼쪽으로 2미터. 그는 항의 편지를
썼다. 편지는 네 장짜리다.' where id = 313;
update guchi set balloon_text = '신호소는 이제
텅 비었어. 그래도
당당해 보여.', guchi_title = '빈 신호소', guchi_detail = '건널목 옆 작은 나무 신호소는 새
시스템이 들어온 뒤로 닫혀 있다.
그는 매일 일부러
그 앞을 지나간다.' where id = 314;
update guchi set balloon_text = '기미에한테 말했어.
이미 알더군.', guchi_title = '이미 알고 있었다', guchi_detail = '82년에 신문에서 읽고, 그가 말해
주기를 사십 년 동안 기다렸다.
그러고는 차를 끓여 주었다.', diary_comment = '아내는 다 알아.
털어놓을 만큼 믿어
주는지 기다릴 뿐이지.
드디어 털어놨군.' where id = 315;
update guchi set balloon_text = '하! 그 학생이
모의고사 붙었대.
장하다.', guchi_title = '모의고사', guchi_detail = '자기 일처럼 말한다. 어쩌면 정말
그럴지도. 한 달 내내 그녀에게
시간표 문제를 냈으니까.' where id = 316;
update guchi set balloon_text = '일이 없어진
남자는 뭐냐고.
응?', guchi_title = '일이 사라지면', guchi_detail = '따지듯이 묻는다. 은퇴해 본 적 없는
주인장은 아는 척하지 않는다.' where id = 317;
update guchi set balloon_text = '지금도 밤이면
그 열차 브레이크
소리가 들려.', guchi_title = '브레이크 소리', guchi_detail = '쇠와 쇠가 부딪치고, 눈 속에 불꽃.
열차와 열차 사이의 정적 속에서
그 소리가 들린다. 기미에에게
털어놓은 뒤로는 조금 뜸해졌다.' where id = 318;
update guchi set balloon_text = '신호소 마지막 날
가래, 기미에가.', guchi_title = '기미에가 가래', guchi_detail = '묻지도 않고 옛 제복을 다려 놨다.
아직 대충 맞는다. 그는 아직
가겠다고 하지 않았다.', diary_comment = '정하기도 전에
다려 놨어. 좋은 아내는
좋은 신호 같아.
한발 앞서 있지.' where id = 319;
update guchi set balloon_text = '테이프 커팅?
내 신호소에서?', guchi_title = '테이프 커팅', guchi_detail = '시장과 브라스 밴드가 오는 작별
행사. 신호소에서 가장 오래 일한
사람을 불러 달라고 했다. 바로
그였고, 그는 몹시 화가 났다.', diary_comment = '사랑했으니까 화가
난 거야. 그게 아니면
나무 상자 하나에
그렇게 성낼 리 없지.' where id = 320;

update ending set text_1 = '행사 날 아침은 잿빛으로 춥고,
그가 좋아하는 날씨였다.

보여 주기 위해 옛 레버를 다시 달아
두었다. 시장이 연설을 했다.
브라스 밴드가 흥겨운 곡을 연주했다.
오카와 씨는 빳빳이 다린 제복을 입고
서서, 아무것도 듣지 않았다.', text_2 = '차례가 오자 그는 레버를 한 번,
깔끔하게 당겼다. 사만 번 그랬듯이.
옛 신호기의 팔이 내려갔다.
어디선가 열차가 기적을 울렸고,
기미에는 울었다.

그날 밤, 포장마차에 작은 놋쇠 명판이
걸렸다. “건널목 제3신호소”.
주인장을 위한 거라고 그는 말한다.
그리고 매일 밤 그 밑에 앉는다.' where id = 3;

-- 사쿠라이 유코 (야간 근무 간호사) --------------------------------------------

update character set name = '사쿠라이 유코', profile = '언덕 위 병원의 야간 근무 간호사.
서른네 살. 무표정으로 농담을 하고,
응급 상황 같은 속도로 밥을 먹는다.
자기 말고는 모두를 걱정한다.', advise_text = '사장님, 이렇게까지 지쳐도 되는 걸까요?
병동 사람들은 다들 멀쩡해 보이는데.', advise_oyaji_text = '한밤중의 피로는
누굴 아낀다는
증거야. 쉬어.
밤은 기다려 줘.' where id = 3;
update appear_comments set comment = '안녕하세요. 두부튀김이요.
20분밖에 없어서요.' where character_id = 3;
update check_comments set comment = '자, 병동으로 돌아갈게요.
건강하세요.' where character_id = 3;

update guchi set balloon_text = '12시간 근무.
캔 옥수수 수프로
버티는 중.', guchi_title = '캔 옥수수 수프', guchi_detail = '3층 자판기에서 따뜻하게 판다.
그녀는 그것을 하나의 식품군으로
여긴다. 주인장은 그것을
구조 요청으로 여긴다.' where id = 401;
update guchi set balloon_text = '환자들은 야간
간호사가 잠만
잔대요. 하.', guchi_title = '잠만 잔다고', guchi_detail = '두 시부터 네 시 사이에 그녀는
병상 서른한 개를 살피고, 호출 벨
열한 번에 응답한다. 물론 자지 않는다.' where id = 402;
update guchi set balloon_text = '해를 일부러
본 게 언제였더라.', guchi_title = '일부러 보는 해', guchi_detail = '퇴근길에 매일 아침 눈을 찡그리며
해를 보긴 한다. 그녀가 말하는 건
해변의 사람들처럼 보는 해다.' where id = 403;
update guchi set balloon_text = '새로 온 의사
글씨가 커피 마신
거미 같아요.', guchi_title = '거미 글씨', guchi_detail = '그녀는 그의 메모를 사진으로 찍어
불빛에 비춰 보기 시작했다.
소용은 없다.' where id = 404;
update guchi set balloon_text = '새벽 3시에 저녁.
선 채로. 또.', guchi_title = '새벽 3시의 저녁', guchi_detail = '주먹밥 하나와 바나나 반 개,
약품 카트 옆에 선 채로.
그녀는 그걸 일기 예보처럼 말한다.', diary_comment = '남들은 다 먹이면서
자기는 안 먹어.
의자 하나랑 한 그릇 가득
줬어. 둘 다 쓰라고.' where id = 405;
update guchi set balloon_text = '누가 케이크를
줬어요. “잠만 자는
간호사님들께.”', guchi_title = '잠꾸러기들의 케이크', guchi_detail = '고마워하는 가족, 큼직한 케이크,
그리고 불운한 카드 한 장.
케이크는 먹고, 카드는 증거로 남겼다.' where id = 406;
update guchi set balloon_text = '다들 저더러
“강하다”고 해요.
지치고 싶은데.', guchi_title = '강한 사람', guchi_detail = '칭찬으로 하는 말이다.
하지만 업무 설명서처럼 들린다.' where id = 407;
update guchi set balloon_text = '12번 침대 분은
절 달님 간호사래요.
아흔 살.', guchi_title = '달님 간호사', guchi_detail = '호시노 할머니는 사쿠라이가 달처럼
밤에만 나온다고 한다. 다정하게
하는 말이다. 사쿠라이는 요즘
12번 침대에 가는 게 기다려진다.' where id = 408;
update guchi set balloon_text = '엄마가 결혼은
언제 하냐고. 잠부터
자고요, 엄마.', guchi_title = '잠부터 자고요', guchi_detail = '엄마는 정오에 전화한다.
사쿠라이에게는 한밤중이다.
질문은 언제나 똑같다.
대답도 마찬가지다.' where id = 409;
update guchi set balloon_text = '올해 셋이 관뒀어요.
저는 왜 안 관둘까.', guchi_title = '나는 왜', guchi_detail = '병동은 일손이 모자란다. 사직서가
한 장 나올 때마다 다음 사직서는
더 쓰기 쉬워진다. 그녀의 휴대폰에도
초안이 하나 있다.', diary_comment = '쓸 수 있다는 걸
알려고 쓴 거야.
남기로 고르려면
문이 필요한 사람도 있지.' where id = 410;
update guchi set balloon_text = '옛날엔 트럼펫
불었어요. 지금은
국만 불어요.', guchi_title = '트럼펫 시절', guchi_detail = '학교 밴드의 퍼스트 트럼펫이었다.
요즘 그녀가 부는 건 포장해 온
수프뿐이다. 식히려고.' where id = 411;
update guchi set balloon_text = '비품실에서
울었어요.
딱 5분.', guchi_title = '딱 5분', guchi_detail = '알람을 맞췄다. 알람이 울리자 세수를
하고, 모자를 고쳐 쓰고, 다시 나갔다.
아무도 눈치채지 못했다. 그게
목적이었고, 그게 문제였다.' where id = 412;
update guchi set balloon_text = '환자가 깁스 속에
담배를 숨겼어요.
깁스 속에!', guchi_title = '깁스', guchi_detail = '냄새로 찾아냈다. 참고로
더 희한한 곳에서 찾아낸
적도 있다고 그녀는 밝혀 둔다.' where id = 413;
update guchi set balloon_text = '주간 근무로
바꿀까 봐요.
해님 인간으로.', guchi_title = '해님 인간', guchi_detail = '점심시간, 햇빛, 평범한 시간에 사는
친구들을 떠올려 본다. 그러다
새벽 세 시, 말 상대 하나 없는
12번 침대를 떠올린다.' where id = 414;
update guchi set balloon_text = '달님 할머니가 밤새
제 손을 잡으셨어요.', guchi_title = '꼭 잡은 손', guchi_detail = '호시노 할머니가 잠들지 못해서,
사쿠라이는 휴식 시간 내내 곁에
앉아 있었다. 조금도 싫지 않았다.', diary_comment = '외로운 할머니한테
쉬는 시간을 내줬어.
그건 일이 아니라 천직이야.
고단한 천직.' where id = 415;
update guchi set balloon_text = '9시간 잤어요!
신제품이 된
기분이에요.', guchi_title = '아홉 시간', guchi_detail = '쉬는 날. 알람 없이, 커튼을 치고,
휴대폰은 서랍 속에. 일어나니
어리둥절하고, 더없이 행복했다.' where id = 416;
update guchi set balloon_text = '돌보는 사람은
누가 돌봐
주나요?', guchi_title = '돌보는 사람을 돌보는 건', guchi_detail = '농담처럼 가볍게 묻는다. 그러고는
국물을 한 번에 길게 들이켜고
한동안 아무 말도 하지 않는다.' where id = 417;
update guchi set balloon_text = '수간호사님께
지쳤다고 했더니
안아 주셨어요.', guchi_title = '수간호사', guchi_detail = '잔소리를 각오했다. 돌아온 건 포옹과
그 자리에서 결재된 일주일 휴가,
그리고 사탕 한 봉지였다.' where id = 418;
update guchi set balloon_text = '일주일 휴가.
사람들은 뭘 해요?', guchi_title = '일주일 휴가', guchi_detail = '주인장이 바다를 권했다. 그녀는
외국어처럼 따라 했다. 바다.
그러고는 빙긋 웃었다.', diary_comment = '바다 보고 오라고 했어.
밤을 지키는 사람도
가끔은 낮을
봐야 하는 법이야.' where id = 419;
update guchi set balloon_text = '달님 할머니가 오늘
아침 돌아가셨어요.', guchi_title = '달님 할머니', guchi_detail = '할머니는 고맙다고 하며, 마지막으로
사쿠라이를 ‘내 달님’이라고 불렀다.
사쿠라이는 병원에서는 울지 않았다.
지금 조금 울고 있다.', diary_comment = '아무 말도 안 했어.
그릇만 다시 채워 주고
울게 뒀지. 그거면
되는 밤도 있어.' where id = 420;

update ending set text_1 = '일주일 동안, 포장마차에
간호사는 오지 않았다.

여드레째 밤, 대신 엽서 한 장이 왔다.
넓고 푸른 바다, 하얀 등대, 그리고
낯선 나라처럼 눈부신 하늘.

“해가 너무 많아요. 최고였어요.”', text_2 = '아흐레째 밤, 그녀는 살짝 햇볕에 그을려
돌아와서 두부튀김을 시켰다.
1분이나 여유를 남기고.

“야간 근무는 계속할 거예요.
사람들이 누군가를 필요로 하는 건
밤이니까요. 하지만 이제 쉬는 시간은
챙겨요.”

그리고 그 자리에서 느긋하게 쉬었다.' where id = 4;

-- 아오키 신 (심야 택시 기사) --------------------------------------------------

update character set name = '아오키 신', profile = '심야 택시 한 길만 25년.
쉰여섯 살. 수다쟁이라서
손님 이야기와 썰렁한 아재개그가
끝도 없이 나온다.
이 동네 지름길은 전부 꿰고 있다.', advise_text = '대장, 이제 눈이 영 글렀어.
낮 일을 하든지 그만두든지야.
내 밤은 어떻게 하면 좋지?', advise_oyaji_text = '아내를 태우고
볕 좋은 데로 가.
남한테는 밤을
충분히 내줬잖아.' where id = 4;
update appear_comments set comment = '미터기는 꺼 놨어.
오늘 밤은 대장 전세야!' where character_id = 4;
update check_comments set comment = '자, 한 바퀴 돌아 볼까.
보이면 손 흔들어 줘!' where character_id = 4;

update guchi set balloon_text = '손님이 내내 자고
동전으로 냈어.
축축한 걸로.', guchi_title = '축축한 동전', guchi_detail = '40분 동안 코를 골더니, 코트
주머니에서 동전을 한 움큼.
축축한 동전에 대해서는
묻지 않기로 했다.' where id = 501;
update guchi set balloon_text = '8번 국도 또
파헤쳤어.
취미라니까, 저거.', guchi_title = '8번 국도', guchi_detail = '같은 구간을 올해만 세 번.
그는 음모를 의심한다. 여기서 밥을
먹는 예의 바른 덩치 큰 청년이 뭔가
알고 있다는 것도 의심한다.' where id = 502;
update guchi set balloon_text = '밤일 25년.
대낮은 어떻게
생겼더라?', guchi_title = '한낮의 풍경', guchi_detail = '아침 여덟 시부터 오후 세 시까지 잔다.
낮 뉴스를 못 본 지 벌써 10년이다.' where id = 503;
update guchi set balloon_text = '손님을 태우면
내 속도 탄다!
…농담이고!', guchi_title = '필살 아재개그', guchi_detail = '이런 개그를 마흔 개쯤 갖고 있어서
손님마다 들려준다.
팁은 그때그때 다르다.' where id = 504;
update guchi set balloon_text = '아들이 이제
그만두래.', guchi_title = '아들의 걱정', guchi_detail = '아들은 두 도시 건너에서 엔지니어로
일하며 일요일마다 전화한다.
그 통화가 점점 길어지고,
점점 조심스러워진다.', diary_comment = '아버지 걱정하는
아들로 잘 키운 거야.
아오키한테 그 말을
해 줘야 할 텐데.' where id = 505;
update guchi set balloon_text = '8번 국도 다 고쳤다!
…그리고 또 팠다.
하아.', guchi_title = '또 8번 국도', guchi_detail = '사흘 동안은 길이 매끈했다. 그러다
라바콘이 돌아왔다. 그는 기록용으로
라바콘 사진을 찍었다.' where id = 506;
update guchi set balloon_text = '양복 입은 손님이
차에서 울더라.
천천히 몰았지.', guchi_title = '천천히 몰기', guchi_detail = '이유는 묻지 않았다. 먼 길로 돌아가고
라디오 소리를 줄였다.
요금을 다른 걸로 치르는
손님도 있다.' where id = 507;
update guchi set balloon_text = '여기 마담이 내
단골이야. 팁은
사탕으로!', guchi_title = '사탕으로 받는 팁', guchi_detail = '매주 토요일 새벽 두 시, 호타루의
다나베 씨는 그의 택시로 귀가하며
내내 노래를 부른다. “항구의 비”는
벌써 오백 번은 들었다.' where id = 508;
update guchi set balloon_text = '4분 아끼는
지름길이 있지.
비밀이야.', guchi_title = '4분짜리 지름길', guchi_detail = '절 주차장과 아주 좁은 골목을
지나는 길이다. 무덤까지 가져갈
비밀이다. 아니면 다음번 급한
손님까지.' where id = 509;
update guchi set balloon_text = '아내랑 바다 약속.
94년에 한 거야.', guchi_title = '약속', guchi_detail = '신혼여행 때 차가 고장 났다.
언젠가 곶으로 해돋이를 보러 데려가
주겠다고 약속했다. 그 언젠가는
자꾸만 다른 언젠가가 되었다.', diary_comment = '약속을 따뜻하게
품기엔 긴 세월이지.
하지만 안 늦었어.
해는 매일 뜨니까.' where id = 510;
update guchi set balloon_text = '가로등이 번져
보여. 수채화
같다니까.', guchi_title = '수채화 가로등', guchi_detail = '거의 시인처럼 말한다. 그러고는
일 년째 안과를 피하고 있다고
털어놓는다.' where id = 511;
update guchi set balloon_text = '그 울던 손님이
편지를 보냈어.
고맙다고.', guchi_title = '감사 편지', guchi_detail = '회사는 그것을 게시판에 붙였다.
“천천히 달려 주셔서. 그게 필요했어요.”
아오키는 열 번 읽고,
한 번 읽은 척했다.' where id = 512;
update guchi set balloon_text = '“저 차 따라가!”
했는데, 그게
버스였어!', guchi_title = '저 차 따라가요', guchi_detail = '정류장 여섯 개를 따라갔다. 남자는
버스에 올라탔고, 그래도 요금은
냈다. 아오키 인생 최고의 순간이다.' where id = 513;
update guchi set balloon_text = '안과에서
“야맹증”이래.
잘됐네, 참.', guchi_title = '야맹증', guchi_detail = '아직 위험하진 않다고 의사는 말했다.
하지만 어둠 속에서 일하는 남자에게
“아직”은 무거운 말이다.' where id = 514;
update guchi set balloon_text = '남들한텐 동네를
다 보여 줬는데.', guchi_title = '아내만 빼고', guchi_detail = '최고의 야경, 비 오는 날 가장 예쁜
다리, 제일 먼저 문 여는 빵집을 안다.
아내를 데려간 적은
한 번도 없다.', diary_comment = '집에 가는 길만
모르는 녀석이야.
그래도 길은 양쪽으로
나 있어. 찾겠지.' where id = 515;
update guchi set balloon_text = '아내가 내 개그에
웃었어.
처음으로!', guchi_title = '아내가 웃었다', guchi_detail = '결혼 31년, 아마 삼천 번쯤 들려줬을
것이다. 아내는 피곤해서 그랬다고
한다.' where id = 516;
update guchi set balloon_text = '마지막 근무가
금요일. 그다음엔
난 뭐지?', guchi_title = '그다음엔 나는', guchi_detail = '너무 오래 “기사님”으로 살았다.
“은퇴한 기사님”이라고 말해 본다.
입에 붙지 않는다.' where id = 517;
update guchi set balloon_text = '마을버스를
몰아 달래.
그것도 대낮에.', guchi_title = '마을버스', guchi_detail = '정류장 열두 개짜리 작은 마을버스.
손님은 대부분 장바구니 든 할머니들.
싫은 척하지만, 노선은
벌써 다 외웠다.' where id = 518;
update guchi set balloon_text = '바다 지도를 샀어.
종이로 된 거.', guchi_title = '종이 지도', guchi_detail = '필요는 없다. 그래도 사서 부엌
식탁에 펼쳐 두었다. 아내는 그걸
보고도 아무 말 없이 웃었다.', diary_comment = '지도가 필요한 게
아니야. 아내 보라고
산 거지. 수줍은 남자는
그렇게 약속을 해.' where id = 519;
update guchi set balloon_text = '눈이 안 좋아져서.
마지막 야간 근무야.', guchi_title = '마지막 야간 근무', guchi_detail = '25년 동안 밤길을 달렸다. 그는
밝게 말한다. 잔을 감싼 손은
그렇게 확신하지 못한다.', diary_comment = '간모도키에 국물을
듬뿍 줬어. 낮에도
들르라고 했지.
농담이야.' where id = 520;

update ending set text_1 = '토요일 새벽 네 시, 빈차 등을 끈 택시
한 대가 잠든 도시를 빠져나가
동쪽으로 달렸다.

조수석에는 제일 좋은 코트를 입은
여자가, 필요 없는 종이 지도와
주인장이 떠안긴 국물 보온병을
들고 있었다.', text_2 = '하늘이 분홍빛으로 물들 무렵
두 사람은 곶에 닿았다. 그는
일부러 삐뚤게, 바로 끝자락에 차를 댔다.

월요일, 마을버스에 새 기사가 왔다.
그는 할머니들에게 썰렁한 개그를
하고, 할머니들은 웃는다.
낮이라서, 개그를 하는 그의 얼굴이
보이니까.' where id = 5;

-- 구사카베 렌 (편의점 야간 점원이자 소설가) -----------------------------------

update character set name = '구사카베 렌', profile = '역 앞 편의점의 야간 점원.
그리고 소설가. 다만 6년째 미발표.
스물일곱 살. 말은 대개 비유로 하고,
그 비유는 대개 슬프다.', advise_text = '주인장님… 주인장님을 써도 될까요?
제 소설에요. 선로 밑 포장마차와
이야기를 들어 주는 남자의 이야기예요.', advise_oyaji_text = '키는 좀 크게
써 줘. 그리고
무한테 좋은 대사
하나 줘.' where id = 5;
update appear_comments set comment = '안녕하세요. 밤은 긴 문장이고,
여기는 그 쉼표예요.' where character_id = 5;
update check_comments set comment = '잘 먹었습니다.
형광등 밑으로 돌아갈게요.' where character_id = 5;

update guchi set balloon_text = '제 소설은 막차
같아요. 늘
거의 다 왔죠.', guchi_title = '늘 거의 다', guchi_detail = '6년, 원고 세 번, 새 제목 하나.
거의 끝났다고 그는 말한다.
포장마차에서 처음 만난 날부터
매일 밤 그렇게 말해 왔다.' where id = 601;
update guchi set balloon_text = '아홉 번째 거절.
이름까지
틀렸어요.', guchi_title = '아홉 번째 거절', guchi_detail = '“구사카비 님께.” 그는 그것을 책상
위에 붙여 두었다. 격려인지
경고인지는 날마다 바뀐다.' where id = 602;
update guchi set balloon_text = '형광등 밑에선
누구 얼굴이든
월요일이에요.', guchi_title = '월요일 얼굴', guchi_detail = '가게 불빛 아래에서는 다들 방금
불쾌한 일을 떠올린 얼굴이 된다고
그는 말한다.' where id = 603;
update guchi set balloon_text = '새벽 3시에 달걀
하나랑 양초를
산 남자. 왜죠?', guchi_title = '달걀 하나와 양초', guchi_detail = '렌은 그 이유를 열한 가지 써 봤다.
둘은 로맨틱하고, 하나에는 유령이
나온다.' where id = 604;
update guchi set balloon_text = '부모님은 제가
“유통업”인 줄 알아요.', guchi_title = '유통업', guchi_detail = '부모님은 이웃에게 아들이 점장이라고
말한다. 그는 바로잡지 않는다.
그리고 그는 점장이 아니다.', diary_comment = '부모님 상처 안 주려는
거짓말이래.
사실은 무서운 거야.
둘 다일지도 모르지.' where id = 605;
update guchi set balloon_text = '열 번째 거절.
이름은 맞았어요!
발전인가?', guchi_title = '열 번째 거절', guchi_detail = '“구사카베 님께, 아쉽게도…”
이상하게도 알아봐 준 기분이 든다.' where id = 606;
update guchi set balloon_text = '6년 동안 꾼 꿈.
언제부터 그냥
습관일까요?', guchi_title = '꿈인가 습관인가', guchi_detail = '그는 냄비에서 피어오르는 김에게
묻는다. 김은 듣고 있는 것 같으니까.' where id = 607;
update guchi set balloon_text = '여기 손님들
이야기를 써요.
몰래요.', guchi_title = '몰래', guchi_detail = '지친 과장님, 기차를 좋아하는 여학생,
서서 밥을 먹는 간호사. 이름은 바꾼다.
그들의 다정함은 그대로 남긴다.' where id = 608;
update guchi set balloon_text = '가게 고양이가
절 무시해요.
고양이도 첨삭을.', guchi_title = '고양이의 첨삭', guchi_detail = '가게 뒤 길고양이는 밥은 받아도
대화는 받아 주지 않는다. 그는 그걸
직업적으로 존중한다.' where id = 609;
update guchi set balloon_text = '친구 결혼식 축사?
다들 울었어요.', guchi_title = '결혼식 축사', guchi_detail = '그가 쓴 글 중에 최고였다.
4분짜리였고, 어디에도 실릴
일은 없을 것이다.', diary_comment = '누군가를 위해 쓸 때
제일 잘 쓰는 녀석이야.
소설도 그렇게
써 보면 될 텐데.' where id = 610;
update guchi set balloon_text = '저는 제 인생의
조연일지도
몰라요.', guchi_title = '조연', guchi_detail = '대사를 시험해 보듯 웃으며 말한다.
그러고 나서 그 말을 냅킨에
적어 둔다.' where id = 611;
update guchi set balloon_text = '원고를 태울
뻔했어요. 라이터가
먼저 죽었죠.', guchi_title = '라이터', guchi_detail = '새벽 두 시, 베란다, 원고 세 편 전부.
라이터는 불꽃을 튀기다 포기했다.
그는 그걸 서평으로 받아들였다.' where id = 612;
update guchi set balloon_text = '손님들은 제가
화장실을 숨긴
것처럼 물어요.', guchi_title = '숨겨진 화장실', guchi_detail = '하룻밤에 여든 번쯤이라고 그는
어림한다. 안내문을 써 볼까 생각했다.
시를 써 볼까도 생각했다.' where id = 613;
update guchi set balloon_text = '그 학생이 1장을
읽었는데 더
보고 싶대요!', guchi_title = '더 보고 싶대', guchi_detail = '하루카는 막차에서 휴대폰으로 읽고
느낌표로 가득한 메시지를
세 통 보냈다.' where id = 614;
update guchi set balloon_text = '제가 그냥
재능이 없는 거면요?', guchi_title = '재능이 없다면', guchi_detail = '다른 모든 질문 밑에 깔린 질문이다.
그는 마침내 그것을 소리 내어 말하고,
포장마차는 무너지지 않는다.', diary_comment = '재능이 없을까 봐
무서운 건 작가의 두려움.
작가만 그걸 느껴.
그러니 녀석은 작가야.' where id = 615;
update guchi set balloon_text = '오늘 밤 한 쪽을
다 썼는데
마음에 들어요!', guchi_title = '마음에 드는 한 쪽', guchi_detail = '한 시 빵 입고와 두 시 손님 몰이 사이,
주문서 뒷면에 썼다. 그는 그것을
주인장에게 읽어 준다. 김에 관한 글이다.' where id = 616;
update guchi set balloon_text = '이건 제 이야기가
아니라 여기의
이야기 같아요.', guchi_title = '여기의 이야기', guchi_detail = '쓰면 쓸수록 그 자신의 이야기는
줄어들고, 글은 좋아진다. 그는 그게
얄밉고도 근사하다.' where id = 617;
update guchi set balloon_text = '새 라이터를
샀어요. 주인장님
초롱 켜시라고.', guchi_title = '새 라이터', guchi_detail = '옛 라이터는 이제 그의 책갈피다.
새 라이터는 주인장의 초롱용이다.
불은 그렇게 쓰는 편이 낫다.' where id = 618;
update guchi set balloon_text = '단편 공모전.
마감은 금요일.', guchi_title = '공모전', guchi_detail = '작은 잡지, 작은 상금, 짧은 분량.
6년을 붙든 장편인데,
답은 서른 쪽일지도 모른다.', diary_comment = '장편에 6년을 썼는데
필요한 건 서른 쪽.
인생이 그래.
짧아도 괜찮아.' where id = 619;
update guchi set balloon_text = '다 썼어요. 여기
얘기예요. 괜찮죠?', guchi_title = '선로 밑에서', guchi_detail = '서른한 쪽. 철교 밑 포장마차,
이야기를 들어 주는 노인,
그리고 누군가 들어 주기를
바라는 여덟 사람.', diary_comment = '이야기에 나를 넣고
싶다더군. 좋다고 했어.
그런 부탁은
처음 받아 봤어.' where id = 620;

update ending set text_1 = '작은 문예지의 봄호, 40쪽에
“선로 밑의 초롱”이라는
단편 소설이 실렸다.

작품은 2등상을 받았다. 심사위원들은
“따뜻하고, 능청스럽고, 김이 가득하다”고
평했다.', text_2 = '하루카는 역 매점에서 다섯 권을 사서
벤치마다 한 권씩 놓고 갔다.

렌은 서명한 한 권을 포장마차에 두고 갔다.
주인장은 그것을 카운터 밑,
좋은 술 옆에 넣어 둔다.
읽지 않았다고 그는 말한다.
책장은 다르게 말한다.' where id = 6;

-- 다나베 후지코 (스낵바 마담) -------------------------------------------------

update character set name = '다나베 후지코', profile = '두 골목 너머 작은 스낵바 호타루를
35년째 꾸려 온 마담. 예순세 살.
화려하고 거침없는 성격에
누구든 “자기”라고 부르고,
노래는 살짝 음치.', advise_text = '대장, 이 포장마차 쉬는 날이 없잖아.
다 지겹고 지치지 않아?', advise_oyaji_text = '매일 밤 지치지.
하지만 지친 거랑
끝난 건 달라. 닫는 건
문이지 마음이 아냐.' where id = 6;
update appear_comments set comment = '안녕, 자기. 내 자리
따뜻하게 데워 놨지? 좋아.' where character_id = 6;
update check_comments set comment = '외상으로 달아 둬, 자기.
농담이야. 여기.' where character_id = 6;

update guchi set balloon_text = '단골들이 자꾸
은퇴하거나 죽어.
무례하게.', guchi_title = '무례한 단골들', guchi_detail = '35년 동안의 손님들. 오랜 단골들이
하나둘 줄어 간다. 그녀는 그걸
무례하다고 한다. 그래도 그들의 술병은
선반에 그대로 두고 있다.' where id = 701;
update guchi set balloon_text = '월세가 또 올랐어.
건물주는 피도
눈물도 없어, 자기.', guchi_title = '건물주', guchi_detail = '그도 한때는 손님이었다. 그녀와
듀엣을 부르곤 했다. 그녀는 잊지
않았고, 그도 잊지 않은 모양이다.' where id = 702;
update guchi set balloon_text = '요즘 애들은
스낵바 안 와.
앱이 있대.', guchi_title = '앱이 있대', guchi_detail = '술 마시는 앱, 수다 떠는 앱, 연애하는
앱. 그렇다면 좋은 조명 아래 여자가
이야기를 들어 주는 앱도 있느냐고
그녀는 묻는다.' where id = 703;
update guchi set balloon_text = '오늘 “항구의 비”
불렀더니 손님
셋이 울었어.', guchi_title = '항구의 비', guchi_detail = '감동의 눈물이었다고 그녀는 말한다.
그녀의 노래를 한 번 들어 본 주인장은
자기 의견을 속으로만 간직한다.' where id = 704;
update guchi set balloon_text = '마담은 어떠냐고
묻는 사람이 없어.', guchi_title = '마담은 어때?', guchi_detail = '35년 동안 남들에게만 물어 왔다.
직접 말해 보고서야, 자기도 그 질문을
얼마나 듣고 싶었는지 알았다.', diary_comment = '요즘 어떠냐고
물어봤어. 웃더니
한 시간을 떠들더군.
더 자주 물어봐야지.' where id = 705;
update guchi set balloon_text = '건물주가 한잔하러
왔길래 두 배로
받았지.', guchi_title = '두 배 요금', guchi_detail = '그는 말없이 값을 치렀다. 그녀는
그걸 사과라고 생각한다. 그리고
역시 말없이 그 사과를 받았다.' where id = 706;
update guchi set balloon_text = '호타루를 접을까?
35년 만에?', guchi_title = '호타루를 접을까', guchi_detail = '이미 몰려오는 게 보이는 날씨를
묻듯이 그녀는 묻는다.' where id = 707;
update guchi set balloon_text = '아오키 씨가 날
데려다줘. 난 노래,
그는 고문.', guchi_title = '토요일의 택시', guchi_detail = '매주 토요일 새벽 두 시. 그녀는
가는 내내 노래하고 사탕으로 팁을 준다.
그를 최고의 관객이라고 부른다.
그에게는 선택권이 없다.' where id = 708;
update guchi set balloon_text = '저 간호사한테
병동에서 담배 피우다
걸렸어. 옛날에!', guchi_title = '병동에서 딱 걸려서', guchi_detail = '담낭 수술로 일주일 입원, 창가에서
담배 한 개비. 간호사의 잔소리는
전설로 남았다. 그녀는 아직도
그걸 용서하지 않았다.' where id = 709;
update guchi set balloon_text = '가게를 접으라던
남자가 있었지.', guchi_title = '그렇게 말한 남자', guchi_detail = '그녀는 가게를 골랐다. 후회는 없다며
한 잔을 더 시킨다. 그것도 일종의
후회다.', diary_comment = '남자 대신 가게를
골랐지. 아직도 가끔
생각하나 봐. 선택이란
그래도 되는 거야.' where id = 710;
update guchi set balloon_text = '가게 접으면
그 술병들은
어디로 가?', guchi_title = '술병들', guchi_detail = '선반 위 술병마다 이름을 적은 종이
꼬리표가 달려 있다. 몇몇 이름은
떠난 지 여러 해다.
그녀는 매주 먼지를 닦는다.' where id = 711;
update guchi set balloon_text = '건물주한테 접을지도
모른다 했더니
슬픈 얼굴이더라.', guchi_title = '건물주의 슬픈 얼굴', guchi_detail = '월세를 올린 남자가 뭔가를 잃은
사람처럼 그녀를 바라보았다.
10년 만에 처음 보는 솔직한
얼굴이었다고 그녀는 말한다.' where id = 712;
update guchi set balloon_text = '가게 계단만 보면
무릎이 난리야.
배신자들!', guchi_title = '배신자 무릎', guchi_detail = '호타루는 가파른 계단 위에 있다.
35년 동안 하이힐을 신고 올랐다.
이제는 무릎과 협상하며 오른다.' where id = 713;
update guchi set balloon_text = '작은 카페는
어떨까? 낮에,
케이크, 취객 없이.', guchi_title = '작은 카페', guchi_detail = '농담처럼 말하더니 커튼을
자세히 묘사한다. 커튼에 대해서는
분명히 생각해 둔 게 있다.' where id = 714;
update guchi set balloon_text = '그 간호사가 호타루에
왔어. 새벽까지.', guchi_title = '새벽까지', guchi_detail = '담배 얘기로 한 시간을 다투고,
나머지 온갖 얘기를 아침까지 했다.
즐거웠다고 인정하는 사람은
둘 중 아무도 없다.', diary_comment = '고집 센 여자 둘,
고집도 같은 종류야.
그래도 여기선 아직
나란히 안 앉지.' where id = 715;
update guchi set balloon_text = '공원 옆 빈 가게
찾았어. 볕 좋고!
싸고!', guchi_title = '빈 가게', guchi_detail = '커다란 창문이 있고 앞에 버스
정류장이 있는 작은 가게. 이번 주에만
네 번 그 앞을 지나갔다.
우연이라고 그녀는 말한다.' where id = 716;
update guchi set balloon_text = '35년 동안 남의
밤만 챙겼어.
내 밤은?', guchi_title = '남의 밤', guchi_detail = '평생 남들의 저녁을 즐겁게 만들어
왔다. 그녀는 조용히 묻는다.
내 저녁은 언제 시작되느냐고.' where id = 717;
update guchi set balloon_text = '공원 가게도
그 건물주 거래.
월세 반값!', guchi_title = '정당한 가격', guchi_detail = '그는 반값 월세를 제안하며
장사일 뿐이라고 했다. 그녀는 자기가
그 말을 믿는다고 그가 믿게 두었다.' where id = 718;
update guchi set balloon_text = '술병들을
돌려주기로 했어.', guchi_title = '술병 돌려주기', guchi_detail = '떠난 단골들의 가족에게 전화를 걸기
시작했다. 우는 사람도 있다. 한 미망인은
남편의 술병으로 마지막 한 잔을
청했다.', diary_comment = '술병을 하나씩
돌려주고 있어.
가게는 그렇게 닫는 거야.
정성껏.' where id = 719;
update guchi set balloon_text = '토요일이 마지막
밤이야. 오지 마!', guchi_title = '호타루의 마지막 밤', guchi_detail = '35년. 마지막 하룻밤, 마지막
“항구의 비”. 오지 말라고 한다.
그러면서 모두에게 시간을
두 번씩 알려 줬다.', diary_comment = '오지 말라면서
시간을 두 번 알려 줬어.
토요일은 일찍 닫는다.
딱 한 번.' where id = 720;

update ending set text_1 = '호타루의 마지막 밤은 시끌벅적했다.

오지 말라는 말을 들은 사람은 다 왔다.
그녀는 “항구의 비”를 세 번 불렀다.
세 번째에는 아무도 웃지 않았다.

새벽 두 시, 작은 마을버스 한 대가
‘회송’을 띄우고 불을 켠 채 가게 앞에
섰다. 기사가 빌려 온 버스였다.', text_2 = '한 달 뒤, 공원 옆에 카페가 문을 열었다.
커다란 창문에, 아주 까다롭게
고른 커튼이 걸린 카페였다.

마을버스는 바로 그 앞에 선다.
기사는 열 시에 거기서 커피를 마시며
썰렁한 개그를 하고, 그녀는 그에게
당신이 내 최고의 관객이라고
말한다.' where id = 7;

-- 이시카와 다이치 (야간 도로 공사) --------------------------------------------

update character set name = '이시카와 다이치', profile = '야간 도로 공사 인부, 스물네 살.
북쪽 농촌 마을 출신. 덩치는 크고
순하며 아주 예의 바르다. 밥은
3인분을 먹고, 집에 돈을 부친다.', advise_text = '사장님… 엄마가 집에 돌아오래요.
근데 전 여기도, 이 일도 좋아요.
남는 건 이기적인 걸까요?', advise_oyaji_text = '그럼 남아서
집에 가는 길을
닦아 드려. 좋은 길은
양쪽으로 통해.' where id = 7;
update appear_comments set comment = '안녕하세요! 먼지투성이라
죄송해요. 많이 주세요!' where character_id = 7;
update check_comments set comment = '잘 먹었습니다!
땅 파러 가 볼게요!' where character_id = 7;

update guchi set balloon_text = '같은 구멍을
사흘 밤 팠어요.
좋은 구멍이에요.', guchi_title = '좋은 구멍', guchi_detail = '가스관, 그다음 수도관, 그다음 케이블.
회사 셋, 사흘 밤, 구멍 하나.
그래도 다이치는 그 구멍이 자랑스럽다.' where id = 801;
update guchi set balloon_text = '택시 아저씨가
라바콘한테
소리쳤어요!', guchi_title = '라바콘에 호통', guchi_detail = '라바콘은 대꾸하지 않았다. 다이치가
대신 사과했다. 그는 이것저것
사과를 많이 하는 편이다.' where id = 802;
update guchi set balloon_text = '엄마 밥이 그리워요.
도시 밥은
외로운 밥.', guchi_title = '외로운 밥', guchi_detail = '고향에서는 쌀이 자기네 논에서 났다.
여기서는 역 앞 가게의
플라스틱 용기에 담겨 나온다.' where id = 803;
update guchi set balloon_text = '구로가 손을
배웠대요! 엄마가
영상 보냈어요!', guchi_title = '구로의 악수', guchi_detail = '구로는 집에서 키우는 개, 위엄 넘치는
검은 잡종이다. 다이치는 쉬는 시간마다
그 영상을 마흔 번은 봤다.' where id = 804;
update guchi set balloon_text = '엄마한테 돈 부치면
쌀이 와요.', guchi_title = '쌀로 받는 답장', guchi_detail = '매달 쌀 한 포대가 쪽지와 함께 온다.
“밥 잘 챙겨 먹어라.” 전기밥솥이
없다는 말은 아직 못 했다.', diary_comment = '엄마는 쌀을, 아들은
돈을 보내. 둘 다
“보고 싶다”고는 안 해.
쌀이 대신 말하지.' where id = 805;
update guchi set balloon_text = '택시 아저씨가
라바콘에 사과를!
좋은 분이에요.', guchi_title = '사과', guchi_detail = '그는 다음 날 밤 다시 와서 라바콘에
아주 살짝 고개를 숙였다. 다이치도
라바콘을 대신해 고개를 숙였다.' where id = 806;
update guchi set balloon_text = '반장님이 자격증
따래요.
무서워요.', guchi_title = '자격증', guchi_detail = '중장비 자격증. 그게 있으면 굴착기를
몰 수 있고, 돈도 더 벌고,
어엿한 사람이 될 수 있다.
시험에는 필기가 있다.
무서운 건 그 필기다.' where id = 807;
update guchi set balloon_text = '간호사님이 손을
치료해 주면서
혼냈어요. 좋았어요.', guchi_title = '간호사의 잔소리', guchi_detail = '철판 모서리에 베여 응급실에서
하룻밤. 사쿠라이 씨는 붕대를 감아
주며 10분 동안 그를 혼냈다.
그는 그 기억을 소중히 여긴다.' where id = 808;
update guchi set balloon_text = '네 그릇 먹었어요!
신기록일까요?', guchi_title = '네 그릇', guchi_detail = '신기록이 아니라고 주인장이 확인해
준다. 기록 보유자는 지난주 화요일의
다이치. 다섯 그릇이다.' where id = 809;
update guchi set balloon_text = '엄마가 허리를
다쳤어요. 괜찮대요.', guchi_title = '괜찮지 않아', guchi_detail = '누나가 전화했다. 엄마가 또 혼자서
쌀 포대를 나르고 있다고. 그는 돈을
보냈다. 자기 자신을 보내고 싶었다.', diary_comment = '두 곳에 한꺼번에
있고 싶은 거야.
착한 아들은 다 그래.
마음만은 그럴 수 있지.' where id = 810;
update guchi set balloon_text = '필기시험에
읽지도 못하는
한자가 나와요.', guchi_title = '어려운 한자', guchi_detail = '어린이 한자 사전을 샀다.
쉬는 시간마다 작업등 아래에서
엎어 놓은 양동이에 앉아 읽는다.' where id = 811;
update guchi set balloon_text = '시험 떨어졌어요.
2점 차이로.
2점!', guchi_title = '2점', guchi_detail = '실기는 만점이었다. 필기에서 2점이
모자랐다. 괜찮다고 그는 말한다.
그리고 달걀을 여섯 개 시켰다.' where id = 812;
update guchi set balloon_text = '누가 공사장에
차를 댔어요.
새 길에요!', guchi_title = '갓 깐 도로', guchi_detail = '갓 깐 아스팔트에 타이어 자국.
다이치는 평생 언성을 높여 본 적이
없다. 이번에는 정말 아슬아슬했다.' where id = 813;
update guchi set balloon_text = '그 학생이 한자
공부를 봐 줘요.
엄해요!', guchi_title = '엄한 선생님', guchi_detail = '하루카는 카운터에서 단어 카드로 그를
훈련시킨다. 그가 맞히면 카운터를
쾅 친다. 주인장은 그만해 달라고
부탁했다.' where id = 814;
update guchi set balloon_text = '엄마가 돌아오래요.
농사 때문에.', guchi_title = '돌아와', guchi_detail = '엄마가 그런 부탁을 한 건 처음이다.
늘 “하고 싶은 대로 해라”라고 했었다.
그 뒤로 그는 잠을 설친다.', diary_comment = '부탁 한 번 안 하던
엄마가 부탁했어. 어렵지.
하지만 농사 때문이
아니라 아들 때문이야.' where id = 815;
update guchi set balloon_text = '재도전! 시험 전에
네 그릇.
행운을 빌며.', guchi_title = '행운의 네 그릇', guchi_detail = '그는 오뎅이 행운을 부른다고 정했다.
주인장은 바로잡지 않았다.
운을 두고 따지는 건 주인장이
할 일이 아니다.' where id = 816;
update guchi set balloon_text = '고향보다 여기가
더 좋은 거,
이기적인가요?', guchi_title = '이기적인 걸까', guchi_detail = '밤의 도시, 작업등, 동료들이 좋다.
그걸 좋아하는 게 미안하다.
그 얘기를 할 때면
먹는 속도가 느려진다.' where id = 817;
update guchi set balloon_text = '반장님이 저를
부반장으로요.
제가요!', guchi_title = '부반장', guchi_detail = '합격하면 자기 팀을 맡게 된다.
그는 “제가요”를 세 번 말한다.
정말인지 확인하듯이.' where id = 818;
update guchi set balloon_text = '고향 농로가 엉망.
제가 고칠 수 있어요!', guchi_title = '고향의 농로', guchi_detail = '고향 마을로 가는 길은 봄마다 물에
잠긴다. 자격증과 장비와 긴 여름휴가만
있으면 자기 손으로 고칠 수 있다.', diary_comment = '엄마 길을 자기 손으로
고치겠다는군.
그게 정답이야.
내 답보다 낫네.' where id = 819;
update guchi set balloon_text = '합격! 엄마한테
먼저, 다음은 사장님.', guchi_title = '합격!', guchi_detail = '시험장에서부터 내내 뛰어왔다.
엄마는 전화기 너머로 울었다. 구로는
짖었다. 주인장은 두 번째지만
전혀 개의치 않는다.', diary_comment = '오늘 밤 다섯 그릇.
신기록이니 서비스야.
좋은 길은 배부르게
시작하는 법이지.' where id = 820;

update ending set text_1 = '초여름 어느 밤, 포장마차 앞 도로가
통제되었다.

라바콘이 세워지고 조명이 켜지자,
몸집이 아주 큰 젊은 반장이 이끄는
작은 작업반이 건널목에서 초롱까지
새 아스팔트를 깔았다.
천천히, 그리고 완벽하게.', text_2 = '새벽녘, 그들은 엎어 놓은 양동이에
나란히 앉았고, 주인장은 모두를
배불리 먹였다.

8월, 반장은 휴가를 떠났다.
9월에 사진이 한 장 왔다.
푸른 논 사이로 난 매끈한 새 길,
자랑스러운 얼굴의 노부인,
그리고 악수하는 검은 개.' where id = 8;

-- 주인장 홀로 한잔, 그리고 대단원 --------------------------------------------

update ending set text_1 = '그날 밤, 포장마차는 텅 비어 있었다.
정말 오랜만의 일이었다.

주인장은 카운터 손님 쪽으로 건너가
손님 의자 하나에 앉아
자기 잔에 술을 따랐다.

서른 해. 상사와 건물주, 시험과 무릎,
기차와 어머니와 바다 이야기를
들어 왔다. 자기 이야기는
한 번도 한 적이 없다.
아무도 묻지 않았고,
그는 그게 좋았다.

예순여덟 살. 손은 느려졌다.
어떤 아침에는 냄비가
예전보다 무겁게 느껴진다.

“자.” 그는 초롱에게 말했다.
“그럼 나는 어떻고?”

초롱은 여느 때처럼 말이 없었다.
건널목 경보기가 울리기 시작했다.' where id = 9;

update ending set text_1 = '손님들이 한꺼번에 몰려왔다.
포장마차는 그럴 만한 크기가 아니었다.

좋은 맥주 봉지를 든 과장님. 모자를
쓴 역무원. 놋쇠 명판을 옆구리에 낀
신호수. 티격태격하는 간호사와
카페 마담. 마을버스를 밖에 세워 둔
택시 기사. 잡지를 든 작가.
북쪽에서 온 쌀 포대를 멘 반장.

여덟 사람에 의자는 셋.

“앉으세요, 사장님.” 간호사가 말했다.
“오늘 밤은 저희가 들을 차례예요.”', text_2 = '그래서 서른 해 만에 처음으로
주인장이 푸념을 했다.

무릎 이야기. 날씨 이야기.
무 이야기. 요즘 무는
옛날만 못하다나.

다들 한 마디도 빠짐없이 들었다.

이윽고 건널목 경보기가 울리고,
막차가 지나가고, 초롱은
불을 밝힌 채였다.
앞으로도, 언제까지나.

포장마차를 지켜 줘서 고마워요.' where id = 10;
