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
