-- English words for the rows of shared.sql. Line breaks are part of the
-- texts: balloons hold three short lines at size 20, windows lines of about
-- 560 pixels at size 30 (food details 528), the owner's replies narrower
-- lines beside his picture. Apostrophes are typographic (’), so no quote needs escaping.

-- System messages -------------------------------------------------------------

update system set message = 'Welcome! Sit, sit.' where key = 'WELCOM_TEXT';
update system set message = 'That’s %d yen.
Come again.' where key = 'CHECK_PRE_TEXT';
update system set message = 'Looks like this guest is feeling
more at home at your counter.' where key = 'GUEST_LEVEL_UP_DETAIL';
update system set message = 'How the stall began' where key = 'OYAJI_TAB_OP_TEXT';
update system set message = 'The owner’s own night' where key = 'OYAJI_TAB_ED1_TEXT';
update system set message = 'Eight guests, three stools' where key = 'OYAJI_TAB_ED2_TEXT';
update system set message = 'Close the stall for tonight?' where key = 'EXIT_TITLE_TEXT';
update system set message = 'A tip of %d yen!' where key = 'REWARD_MONEY_TEXT';
update system set message = 'Rush hour! Guests pour in!' where key = 'REWARD_FEVER_TEXT';
update system set message = 'Your progress can’t
be saved right now.' where key = 'SAVE_FAILED_TEXT';
update system set message = 'Saving works again.' where key = 'SAVE_WORKS_TEXT';
update system set message = 'Under the railway bridge, where the
crossing bells ring all night, there is
a small oden stall with a red lantern.

The owner has run it for thirty years.
He is not a talker. He is a listener.

People come when the last train has
gone and the day is still stuck to them:
the boss who never listens, the exam
that went wrong, the shift that would
not end. They sit at his counter and
put it all down, one grumble at a time.

The broth is light. The complaints are
heavy. That is the trade.

Gather their grumbles before they float
away. Keep the pot full. Listen well,
and one by one, the people at your
counter may find what they came for.

The bells are ringing.
The lantern is lit.
Welcome to the stall.' where key = 'OPENING_TEXT';

-- Foods -----------------------------------------------------------------------

update food set name = 'Daikon Radish', detail = 'Thick rounds of daikon, simmered
until they drink up the broth. The
owner says you can judge a stall by
its daikon, and he is right.' where id = 0;
update food set name = 'Boiled Egg', detail = 'A whole egg, boiled and then steeped
in broth all day, until it turns the
colour of an old lantern.' where id = 1;
update food set name = 'Konnyaku', detail = 'A firm, springy triangle made from a
mountain yam. It tastes of almost
nothing and soaks up everything.
Zero guilt.' where id = 2;
update food set name = 'Chikuwa', detail = 'A tube of grilled fish paste with a
hole through the middle, for the
broth or for looking at the world.' where id = 3;
update food set name = 'Atsuage', detail = 'Thick fried tofu, crisp outside and
soft inside. It holds its heat for a
long time, like a good conversation.' where id = 4;
update food set name = 'Shirataki Knots', detail = 'Clear noodles tied in neat little
knots. Slippery to chopsticks, light
on the stomach.' where id = 5;
update food set name = 'Ganmodoki', detail = 'Tofu fritters with bits of carrot
and burdock. The name means
“mock goose”, which fools nobody.' where id = 6;
update food set name = 'Hanpen', detail = 'A fluffy white square of fish paste
that floats and puffs up in the pot.
Eat it fast, before it sighs.' where id = 7;
update food set name = 'Mochi Pouch', detail = 'A pouch of fried tofu tied with a
strip of gourd, a lump of rice cake
inside. Open it like a present.' where id = 8;
update food set name = 'Satsuma-age', detail = 'Golden fried fish cakes, a little
sweet. Every stall has its own; the
owner’s has ginger in it.' where id = 9;
update food set name = 'Kelp Knot', detail = 'A ribbon of kelp tied in a knot. It
gives the broth its depth and asks
for nothing back.' where id = 10;
update food set name = 'Potato', detail = 'A whole potato, simmered soft. Lift
it gently: it has been waiting all
evening to fall apart.' where id = 11;
update food set name = 'Sardine Balls', detail = 'Hand-rolled balls of minced sardine
and ginger. Rich, a little rough, and
very good with hot sake.' where id = 12;
update food set name = 'Cabbage Roll', detail = 'Minced meat wrapped in cabbage
and tied with a ribbon of gourd.
A small piece of somebody’s home.' where id = 13;
update food set name = 'Beef Tendon', detail = 'Skewers of beef tendon simmered
for hours until they melt. The broth
is never quite the same after them.' where id = 14;
update food set name = 'Octopus', detail = 'A tender octopus leg, simmered
slowly so it stays soft. It takes
patience to cook and a little
courage to eat.' where id = 15;
update food set name = 'Oden Tomato', detail = 'A whole peeled tomato, warmed in
the broth. The old regulars
grumbled. Then they ordered
seconds.' where id = 16;
update food set name = 'Shrimp Dumpling', detail = 'Shrimp and yam, whipped by hand
and scented with yuzu. The owner
makes only a few each night, and
only for people he likes.' where id = 17;

-- Tadashi Mori, section chief -------------------------------------------------

update character set name = 'Tadashi Mori', profile = 'Section chief at a stationery maker.
Forty-eight, polite to a fault, and
squeezed flat between a boss who
loves speeches and juniors who go
home at six sharp.', advise_text = 'Owner… my daughter hasn’t spoken to
me in a year. What do I even say?', advise_oyaji_text = 'Don’t tell her things.
Ask her things.
Then listen, the way
you’ve seen me do.' where id = 0;
update appear_comments set comment = 'Ah, evening.
Room for one tired man?' where character_id = 0;
update check_comments set comment = 'Thank you.
Back to the grindstone.' where character_id = 0;

update guchi set balloon_text = 'Overtime again.
The office lights
never sleep.', guchi_title = 'The Lights Never Go Out', guchi_detail = 'Mori’s floor is the last one lit in
the building. He switches the lights
off himself every night, like a
janitor with a business card.' where id = 101;
update guchi set balloon_text = 'My boss’s speech
ran forty minutes.
Topic: none.', guchi_title = 'A Speech About Nothing', guchi_detail = 'Every Monday the department head
gives a speech about “spirit”. Mori
has started timing them. The record
is fifty-two minutes.' where id = 102;
update guchi set balloon_text = 'When did I last
leave before nine?', guchi_title = 'Before Nine', guchi_detail = 'He tried to remember and could not.
He thinks it was the year his
daughter started school.' where id = 103;
update guchi set balloon_text = 'The new guys go
home at six sharp.
Good for them.', guchi_title = 'Six O’Clock Sharp', guchi_detail = 'He says it with a smile. Half of him
is annoyed. The other half would
very much like to know how it’s done.' where id = 104;
update guchi set balloon_text = 'My daughter just
calls me “hey”.', guchi_title = 'Just “Hey”', guchi_detail = 'Not Dad, not Father. “Hey, move.”
“Hey, the remote.” He treasures even
those, which he admits is sad.', diary_comment = 'A man who counts the
words his child gives him
is still a father. He only
forgot to ask.' where id = 105;
update guchi set balloon_text = 'Today’s speech
had a sequel.
Part two Monday.', guchi_title = 'The Sequel', guchi_detail = 'The department head has discovered
cliffhangers. Mori has discovered
that a pen will write on a palm.' where id = 106;
update guchi set balloon_text = 'Is a stapler a
career? I sell
thirty kinds.', guchi_title = 'Thirty Kinds of Stapler', guchi_detail = 'He knows every model by its weight
and its click. He is very good at it,
and not at all sure it counts for
anything.' where id = 107;
update guchi set balloon_text = 'That gentleman’s
hands remind me
of my father’s.', guchi_title = 'My Father’s Hands', guchi_detail = 'The old signalman beside him has
hands like tree roots. Mori’s father
worked with his hands too, and never
once said that he was tired.' where id = 108;
update guchi set balloon_text = 'The last train
was packed. My
bag rode alone!', guchi_title = 'The Packed Last Train', guchi_detail = 'His briefcase ended up three people
away, pressed against the door. They
were reunited at the terminus.' where id = 109;
update guchi set balloon_text = 'My wife and I text.
In the same house.', guchi_title = 'Texting Down the Hall', guchi_detail = 'She leaves before he wakes; he gets
home after she sleeps. The fridge
door holds their conversations.', diary_comment = 'Notes on a fridge are love
letters too. Still, they
need an answer in person
now and then.' where id = 110;
update guchi set balloon_text = 'Twenty-six years.
What did I build?
A filing system.', guchi_title = 'Twenty-Six Years', guchi_detail = 'Mori joined the company the spring
he turned twenty-two. His filing
system is used on three floors.
Nobody knows it is his.' where id = 111;
update guchi set balloon_text = 'I was going to
be a teacher,
once. Long ago.', guchi_title = 'The Teacher I Wasn’t', guchi_detail = 'He passed the exam and never went.
His father was ill; the company paid
better. He does not regret it.
He says so twice.' where id = 112;
update guchi set balloon_text = 'My knees creak
louder than the
office printer.', guchi_title = 'Creaking Knees', guchi_detail = 'The printer on his floor is famous
for its noise. On the stairs, Mori’s
knees are now in competition.' where id = 113;
update guchi set balloon_text = 'Does my daughter
know what I do
all day?', guchi_title = 'What Dad Does All Day', guchi_detail = 'He suspects she thinks he sits in
meetings. He would like to tell her
that he mostly does, and that he
does it for her.' where id = 114;
update guchi set balloon_text = 'I missed both of
her recitals.', guchi_title = 'Two Recitals', guchi_detail = 'Piano at nine. Piano at twelve.
Both on days of important meetings
whose subjects he can no longer
remember.', diary_comment = 'He remembers every
recital he missed and
none of the meetings.
That says enough.' where id = 115;
update guchi set balloon_text = 'I bought the good
beer tonight.
Don’t tell anyone.', guchi_title = 'The Good Beer', guchi_detail = 'A small rebellion. He drank it slowly
on the platform and felt, for ten
minutes, like a man on holiday.' where id = 116;
update guchi set balloon_text = 'If I took a day
off, would anyone
even notice?', guchi_title = 'Would Anyone Notice?', guchi_detail = 'He fears two answers equally: that
everything would fall apart without
him, and that nothing would.' where id = 117;
update guchi set balloon_text = 'My daughter wants
to be a teacher.
She never said.', guchi_title = 'She Wants to Teach', guchi_detail = 'He found the brochure on the kitchen
table. Faculty of Education. He read
it twice and put it back exactly
where it was.' where id = 118;
update guchi set balloon_text = 'Her class runs an
oden festival stand.', guchi_title = 'The Festival Stand', guchi_detail = 'His wife mentioned it on the fridge.
Friday. Parents welcome to help.
He has read the note eleven times.', diary_comment = 'Nobody reads a note
eleven times unless
he means to go.
He means to go.' where id = 119;
update guchi set balloon_text = 'I’m taking Friday
off. First in years.', guchi_title = 'Friday Off', guchi_detail = 'He said it out loud to make it true.
The department head can give his
speech to somebody else this week.', diary_comment = 'Showed him how to cut
daikon tonight. Thick
peel, low heat, no
hurry. Same as people.' where id = 120;

update ending set text_1 = 'On Friday night, Mori did not come.

The stall was quiet, and the owner let
the daikon simmer a little longer than
usual, as if keeping it warm for
someone.

On Monday a letter with no stamp was
pushed under the lantern.', text_2 = 'Inside was a photo: a school festival,
a tent full of steam, and a man in a
borrowed apron ladling oden, laughing.
Beside him, a girl with her father’s
serious eyebrows held up a sign.

On the back, in careful handwriting:
“The daikon sold out first. — M.”' where id = 1;

-- Haruka Nishino, student -----------------------------------------------------

update character set name = 'Haruka Nishino', profile = 'Second-year economics student who
secretly loves trains. Works part-time
at a family restaurant, dreads job
hunting and talks at double speed.', advise_text = 'Owner, I want to work for the railway.
My parents want a “proper” office job.
Do I tell them before, or after?', advise_oyaji_text = 'Tell them after
you’ve told yourself.
Sounds like you
already have.' where id = 1;
update appear_comments set comment = 'Hiii! Is the egg ready?
Say yes.' where character_id = 1;
update check_comments set comment = 'Okay, that was so good.
Bye-bye!' where character_id = 1;

update guchi set balloon_text = 'Economics is just
maths pretending
to have feelings.', guchi_title = 'Maths With Feelings', guchi_detail = 'Haruka chose economics because it
sounded sensible. Three terms later
she still can’t tell supply from
demand before ten in the morning.' where id = 201;
update guchi set balloon_text = 'A customer sent
back a parfait.
For being cold.', guchi_title = 'The Cold Parfait', guchi_detail = 'At the family restaurant the customer
is always right, even when he is
wrong about ice cream.' where id = 202;
update guchi set balloon_text = 'Everyone has a
plan. I have a
train timetable.', guchi_title = 'Everyone Has a Plan', guchi_detail = 'Her friends talk about internships.
Haruka knows the last trains of four
lines by heart, which is not a career.
Yet.' where id = 203;
update guchi set balloon_text = 'The 23:42 express
sounds different
tonight! Listen!', guchi_title = 'The 23:42 Express', guchi_detail = 'She can tell trains apart by sound.
She has never told anyone at school.
The owner, who hears them every
night, just nods.' where id = 204;
update guchi set balloon_text = 'Mum says trains are
a hobby, not a job.', guchi_title = 'A Hobby, Not a Future', guchi_detail = 'Her mother means well. Her mother
also keeps a list of civil-service
exam dates on the fridge.', diary_comment = 'Her mother is wrong,
but wrong out of love.
That kind of wrong
takes patience.' where id = 205;
update guchi set balloon_text = 'The parfait guy
came back. Wanted
it warmer.', guchi_title = 'The Parfait Returns', guchi_detail = 'She suggested hot chocolate. He said
that was not a parfait. She is still
thinking about that.' where id = 206;
update guchi set balloon_text = 'Job-hunting suits
all look like
funeral clothes.', guchi_title = 'The Black Suits', guchi_detail = 'The whole campus has switched to the
same black suit. Haruka says it looks
like a funeral for everybody’s
personality.' where id = 207;
update guchi set balloon_text = 'Gramps here knows
every train horn
by heart. Respect.', guchi_title = 'The Horn Expert', guchi_detail = 'Mr. Okawa named the last four trains
by their horns alone. Haruka calls him
“master” now. He pretends to hate it.' where id = 208;
update guchi set balloon_text = 'I drew a train on
my exam. Bonus
points? No.', guchi_title = 'Bonus Points', guchi_detail = 'Question four asked for a demand
curve. She drew a curve. There may
have been a train on it.' where id = 209;
update guchi set balloon_text = 'Friends got interns.
I got a free parfait.', guchi_title = 'A Free Parfait', guchi_detail = 'The manager gave it to her for
covering three shifts. It was the best
thing that happened all week, and
that worries her.', diary_comment = 'Comparing yourself
to friends is eating
oden while staring
at another bowl.' where id = 210;
update guchi set balloon_text = 'Is it weird to
want a job where
you wear a cap?', guchi_title = 'A Job With a Cap', guchi_detail = 'Station staff wear caps. She has
looked at pictures of the caps far
more than at her economics books.' where id = 211;
update guchi set balloon_text = 'One interview.
I said “um” forty
times.', guchi_title = 'Forty Ums', guchi_detail = 'She counted afterwards, from memory.
The interviewer, to his credit, did
not. Or did not say so.' where id = 212;
update guchi set balloon_text = 'My roommate eats
my yogurt and
leaves the lid.', guchi_title = 'The Lid', guchi_detail = 'Not the yogurt. Just the lid, on the
shelf, like a signed confession.
Haruka has started labelling things.' where id = 213;
update guchi set balloon_text = 'The railway exam
has maths in it.
REAL maths!', guchi_title = 'Real Maths', guchi_detail = 'So economics was good for something
after all. She would like that noted.' where id = 214;
update guchi set balloon_text = 'If I fail, it means
I really wanted it.', guchi_title = 'Wanting It', guchi_detail = 'It is easier not to try, she says.
Then nobody knows. Then you can
pretend you never cared.', diary_comment = 'The ones who say they
don’t care care most.
She’s at the edge.
Let her jump.' where id = 215;
update guchi set balloon_text = 'I know this
station better
than my campus.', guchi_title = 'My Real Campus', guchi_detail = 'She knows which bench is warm,
which vending machine cheats on
change, and which pigeon is the boss.' where id = 216;
update guchi set balloon_text = 'What if my dream
job is just a
feeling I have?', guchi_title = 'Just a Feeling', guchi_detail = 'Some nights she wonders whether she
loves trains or only loves watching
them leave.' where id = 217;
update guchi set balloon_text = 'Practised my
interview on the
cat. Zero ums!', guchi_title = 'The Practice Interview', guchi_detail = 'The cat was a strict interviewer and
left halfway through. Haruka counts
it as a success.' where id = 218;
update guchi set balloon_text = 'They’ll pull down
the old signal box.', guchi_title = 'The Old Signal Box', guchi_detail = 'Mr. Okawa told her quietly. Now she
wants to work for the railway even
more, which she cannot explain.', diary_comment = 'The young one wants
the job because the old
one loved it. That’s
how work lives on.' where id = 219;
update guchi set balloon_text = 'I applied to the
railway. Secretly!', guchi_title = 'The Secret Application', guchi_detail = 'She sent it at two in the morning,
before she could talk herself out of
it. Interview on Monday. Then she
came straight here.', diary_comment = 'Gave her an egg on
the house. Eggs are
good for courage,
and she’ll need it.' where id = 220;

update ending set text_1 = 'Spring came to the crossing.

One evening the owner looked up from
the pot at the sound of the 23:42
express, and saw, on the far platform,
a station attendant in a cap that was
slightly too big.', text_2 = 'She saw the lantern and waved with
her whole arm, the way nobody in
uniform is supposed to.

The owner lifted his ladle.
The train left on time.' where id = 2;

-- Genzo Okawa, retired signalman ----------------------------------------------

update character set name = 'Genzo Okawa', profile = 'Retired signalman who worked the
crossing by this stall for forty years.
Seventy-one, proud, gruff and full of
opinions. His wife makes him walk.', advise_text = '…Owner. They want me to cut a ribbon
at the signal box they’re pulling down.
Should I even go?', advise_oyaji_text = 'Go. Somebody has to
say goodbye to it
properly. Who knows
it better than you?' where id = 2;
update appear_comments set comment = 'Hmph. Still open, are you.
Good.' where character_id = 2;
update check_comments set comment = 'Right. Kimie will be waiting.
Night.' where character_id = 2;

update guchi set balloon_text = 'Smartphones.
Heads down, all
of them. Cattle.', guchi_title = 'Heads Down', guchi_detail = 'Okawa counts the people staring at
their phones on the platform. He once
reached forty-one. Nobody looked up
to see him counting.' where id = 301;
update guchi set balloon_text = 'Kimie makes me
walk 8,000 steps.
Every day!', guchi_title = 'Eight Thousand Steps', guchi_detail = 'His wife gave him a step counter for
his birthday. He calls it “the
warden”. He has never once missed
the target.' where id = 302;
update guchi set balloon_text = 'Retired. Means
tired twice over,
I suppose.', guchi_title = 'Tired Twice Over', guchi_detail = 'He says it as a joke. He has said it
for six years. It has stopped being
very funny to him.' where id = 303;
update guchi set balloon_text = 'The new crossing
bells. Too polite.
Bells should shout.', guchi_title = 'Polite Bells', guchi_detail = 'The old bells clanged. The new ones
chime. Okawa considers this a danger
to the public and a personal insult.' where id = 304;
update guchi set balloon_text = 'Forty years, and the
trains run fine.', guchi_title = 'Fine Without Me', guchi_detail = 'He watches the crossing from the
stall most nights. Every train is on
time. He cannot decide whether that
makes him proud or useless.', diary_comment = 'They run fine because
he taught them to,
in a way. He won’t
hear it from me.' where id = 305;
update guchi set balloon_text = 'The warden said
7,999. I went
back for one.', guchi_title = 'The Last Step', guchi_detail = 'He walked to the end of the street and
back at eleven at night. Kimie
watched from the window, laughing.' where id = 306;
update guchi set balloon_text = 'My grandson asked
what a signalman
does. I froze.', guchi_title = 'What a Signalman Does', guchi_detail = 'Forty years, and he could not put it
in words a boy would like. “I kept
people safe,” he said. “Like a
superhero?” “No,” he said.' where id = 307;
update guchi set balloon_text = 'The nurse says my
salt is too high.
Nonsense.', guchi_title = 'Too Much Salt', guchi_detail = 'Ms. Sakurai looked at his bowl, then
at him. He has since ordered the
light broth twice. He denies it.' where id = 308;
update guchi set balloon_text = 'Young people.
Mind you, a few
are all right.', guchi_title = 'A Few Are All Right', guchi_detail = 'He says it looking firmly at nobody in
particular. Usually at the student.' where id = 309;
update guchi set balloon_text = 'I still wake at 4:10.
No train to meet.', guchi_title = 'Ten Past Four', guchi_detail = 'For twenty years his first shift
began at half past four. His body
never got the letter saying he had
retired.', diary_comment = 'Some men keep their
work’s hours long after
the work is gone.
It’s a kind of loyalty.' where id = 310;
update guchi set balloon_text = 'Fifty years with
Kimie next spring.
What do I give?', guchi_title = 'Fifty Years', guchi_detail = 'Their golden anniversary. He suspects
flowers are not enough, and a step
counter is already taken.' where id = 311;
update guchi set balloon_text = 'I never told Kimie
about the night
of the accident.', guchi_title = 'The Night of the Accident', guchi_detail = 'A car stalled on the tracks one winter
night in ’82. He stopped the train
with a hundred metres to spare, went
home, and said nothing at all.' where id = 312;
update guchi set balloon_text = 'They moved the
station bench.
WHY?!', guchi_title = 'The Moved Bench', guchi_detail = 'It is two metres to the left. He has
written a letter about it. The letter
is four pages long.' where id = 313;
update guchi set balloon_text = 'The signal box is
empty now. Still
looks proud.', guchi_title = 'The Empty Box', guchi_detail = 'The little wooden box by the crossing
has been shut since the new system
came in. He walks past it every day,
on purpose.' where id = 314;
update guchi set balloon_text = 'I told Kimie.
She already knew.', guchi_title = 'She Already Knew', guchi_detail = 'She had read it in the paper in ’82
and waited forty years for him to
say it. Then she made him tea.', diary_comment = 'Wives know. They only
wait to see if we trust
them enough to say it.
He finally did.' where id = 315;
update guchi set balloon_text = 'Ha! The student
passed her mock
exam. Good girl.', guchi_title = 'The Mock Exam', guchi_detail = 'He says it as if it were his own
success. Perhaps it was: he tested
her on timetables for a month.' where id = 316;
update guchi set balloon_text = 'What is a man
when his work
is gone? Eh?', guchi_title = 'When the Work Is Gone', guchi_detail = 'He asks it like a challenge. The
owner, who has never retired, does
not pretend to know.' where id = 317;
update guchi set balloon_text = 'Some nights I
still hear that
train braking.', guchi_title = 'The Braking Train', guchi_detail = 'Steel on steel, sparks in the snow.
He hears it in the quiet between
trains. Less often now he has told
Kimie.' where id = 318;
update guchi set balloon_text = 'Kimie wants me at
the box’s last day.', guchi_title = 'Kimie Says Go', guchi_detail = 'She ironed his old uniform without
asking. It still fits, mostly. He has
not said yes yet.', diary_comment = 'She ironed it before
he decided. Good wives
are like good signals:
one step ahead.' where id = 319;
update guchi set balloon_text = 'They want a ribbon
cut. At MY box.', guchi_title = 'The Ribbon', guchi_detail = 'A farewell ceremony with the mayor
and a brass band. They asked for the
man who worked the box longest. That
is him, and he is furious about it.', diary_comment = 'He’s angry because he
loved it. Nothing else
makes a man that cross
about a wooden box.' where id = 320;

update ending set text_1 = 'The morning of the ceremony was grey
and cold, the way he liked it.

They had rigged the old lever for the
show. The mayor made a speech. The
brass band played something cheerful.
Okawa stood in his pressed uniform and
listened to none of it.', text_2 = 'When his turn came he pulled the lever
once, cleanly, as he had forty
thousand times. The arm of the old
signal dropped. Somewhere a train
sounded its horn, and Kimie cried.

That night a small brass plate was
nailed up at the stall: “Crossing Box
No. 3”. He says it is for the owner.
He sits under it every night.' where id = 3;

-- Yuko Sakurai, night-shift nurse ---------------------------------------------

update character set name = 'Yuko Sakurai', profile = 'Night-shift nurse at the hospital on
the hill. Thirty-four and deadpan, she
eats at the speed of an emergency and
worries about everyone but herself.', advise_text = 'Owner, am I allowed to be this tired?
Everyone else on the ward seems fine.', advise_oyaji_text = 'Tired is what caring
looks like after
midnight. Rest.
The night will wait.' where id = 3;
update appear_comments set comment = 'Evening. Atsuage, please.
I’ve got twenty minutes.' where character_id = 3;
update check_comments set comment = 'Right. Back to the ward.
Be well.' where character_id = 3;

update guchi set balloon_text = 'Twelve hours.
Running on canned
corn soup.', guchi_title = 'Canned Corn Soup', guchi_detail = 'The vending machine on the third floor
sells it hot. She considers it a food
group. The owner considers it a cry
for help.' where id = 401;
update guchi set balloon_text = 'Patients think
night nurses just
nap. Ha.', guchi_title = 'Just Napping', guchi_detail = 'Between two and four she checks
thirty-one beds, answers eleven call
buttons and does not, in fact, nap.' where id = 402;
update guchi set balloon_text = 'When did I last
see the sun on
purpose?', guchi_title = 'The Sun, On Purpose', guchi_detail = 'She sees it every morning on the way
home, squinting. She means seeing it
the way people at the beach do.' where id = 403;
update guchi set balloon_text = 'The new doctor
writes like a
spider on coffee.', guchi_title = 'Spider Handwriting', guchi_detail = 'She has started photographing his
notes and holding them up to the
light. It does not help.' where id = 404;
update guchi set balloon_text = 'Dinner at 3 a.m.,
standing. Again.', guchi_title = 'Dinner at Three', guchi_detail = 'A rice ball and half a banana,
standing by the medicine trolley.
She reports it like the weather.', diary_comment = 'She feeds everyone
but herself. Gave her
a stool and a full bowl
and said use both.' where id = 405;
update guchi set balloon_text = 'Someone brought
cake. “For the
napping nurses.”', guchi_title = 'Cake for the Nappers', guchi_detail = 'A grateful family, a large cake and an
unfortunate card. They ate the cake
and kept the card as evidence.' where id = 406;
update guchi set balloon_text = 'Everyone says I’m
“so strong”. I’d
like to be tired.', guchi_title = 'So Strong', guchi_detail = 'It is meant as praise. It lands like
a job description.' where id = 407;
update guchi set balloon_text = 'Bed 12 calls me
her moon nurse.
She’s ninety.', guchi_title = 'The Moon Nurse', guchi_detail = 'Mrs. Hoshino says Sakurai only comes
out at night, like the moon. She says
it kindly. Sakurai has started looking
forward to bed 12.' where id = 408;
update guchi set balloon_text = 'Mum asks when
I’ll marry. When
I sleep, Mum.', guchi_title = 'When I Sleep', guchi_detail = 'Her mother phones at noon, the middle
of Sakurai’s night. The question is
always the same. So is the answer.' where id = 409;
update guchi set balloon_text = 'Three quit this
year. Why not me?', guchi_title = 'Why Not Me', guchi_detail = 'The ward is short-staffed. Every
letter of resignation makes the next
one easier to write. She has a draft
on her phone.', diary_comment = 'She wrote the letter
to know she could.
Some need a door
to choose to stay.' where id = 410;
update guchi set balloon_text = 'I played trumpet
once. Now I just
play phone tag.', guchi_title = 'Trumpet Days', guchi_detail = 'First trumpet in her school band.
These days the only thing she blows
on is takeaway soup, to cool it.' where id = 411;
update guchi set balloon_text = 'I cried in the
supply closet.
Five minutes flat.', guchi_title = 'Five Minutes Flat', guchi_detail = 'She set an alarm. When it rang she
washed her face, fixed her cap and
went back out. Nobody noticed. That
was the point, and the problem.' where id = 412;
update guchi set balloon_text = 'A patient hid
cigarettes in his
cast. His CAST!', guchi_title = 'The Cast', guchi_detail = 'She found them by the smell. She
would like it known that she has found
them in stranger places.' where id = 413;
update guchi set balloon_text = 'Maybe I’ll switch
to days. Become a
sun person.', guchi_title = 'A Sun Person', guchi_detail = 'She pictures lunch breaks, daylight,
friends with normal hours. Then she
pictures bed 12 at three in the
morning with nobody to talk to.' where id = 414;
update guchi set balloon_text = 'The moon lady held
my hand all night.', guchi_title = 'Holding On', guchi_detail = 'Mrs. Hoshino could not sleep, so
Sakurai sat with her for the whole of
her break and did not mind at all.', diary_comment = 'Gave her break away
to a lonely old lady.
That’s not a job, that’s
a calling. A tiring one.' where id = 415;
update guchi set balloon_text = 'Slept nine hours!
I feel like a
new model.', guchi_title = 'Nine Hours', guchi_detail = 'Her day off. No alarm, curtains shut,
phone in a drawer. She woke up
confused and completely happy.' where id = 416;
update guchi set balloon_text = 'Who takes care
of the people
who take care?', guchi_title = 'Who Cares for Carers', guchi_detail = 'She asks it lightly, like a joke. Then
she finishes her broth in one long
swallow and says nothing for a while.' where id = 417;
update guchi set balloon_text = 'Told the head
nurse I’m tired.
She hugged me.', guchi_title = 'The Head Nurse', guchi_detail = 'She expected a lecture. She got a
hug, a week of leave signed on the
spot and a packet of sweets.' where id = 418;
update guchi set balloon_text = 'A week off. What
do people DO?', guchi_title = 'A Week Off', guchi_detail = 'The owner suggested the sea. She
repeated it like a foreign word:
the sea. Then she smiled.', diary_comment = 'Told her to go and see
the sea. Someone who
minds the night should
see the day sometimes.' where id = 419;
update guchi set balloon_text = 'The moon lady died
this morning.', guchi_title = 'The Moon Lady', guchi_detail = 'She said thank you and called Sakurai
her moon, one last time. Sakurai did
not cry at the hospital. She is crying
a little now.', diary_comment = 'Said nothing. Just
filled her bowl again
and let her cry. Some
nights need no more.' where id = 420;

update ending set text_1 = 'For a week the stall had no nurse.

On the eighth night a postcard came
instead: a wide blue sea, a white
lighthouse and a sky so bright it
looked foreign.

“Too much sun,” it said. “Loved it.”', text_2 = 'She came back on the ninth night, a
little sunburnt, and ordered atsuage
with a whole minute to spare.

“I’m staying on nights,” she said.
“Night is when people need someone.
But I take my breaks now.”

She took a long one, right there.' where id = 4;

-- Shin Aoki, night taxi driver ------------------------------------------------

update character set name = 'Shin Aoki', profile = 'Night taxi driver for twenty-five
years. Fifty-six, talkative, full of
passenger stories and terrible jokes.
Knows every shortcut in the city.', advise_text = 'Chief, my eyes aren’t what they were.
It’s daytime work or nothing now.
What do I do with my nights?', advise_oyaji_text = 'Drive your wife
somewhere sunny.
Strangers have had
your nights enough.' where id = 4;
update appear_comments set comment = 'Evening, chief! Meter’s off,
so I’m all yours.' where character_id = 4;
update check_comments set comment = 'Back on the road.
Wave if you see me!' where character_id = 4;

update guchi set balloon_text = 'A fare slept the
whole way. Paid in
coins. Damp ones.', guchi_title = 'Damp Coins', guchi_detail = 'Forty minutes of snoring, then a
handful of coins from a coat pocket.
Aoki has learned not to ask about
the damp ones.' where id = 501;
update guchi set balloon_text = 'Route 8 is dug up
again. For fun,
I swear.', guchi_title = 'Route 8', guchi_detail = 'The same stretch, three times this
year. He suspects a plot. He also
suspects the big, polite lad who eats
here knows more than he says.' where id = 502;
update guchi set balloon_text = 'Twenty-five years
of night. What’s
noon look like?', guchi_title = 'What Noon Looks Like', guchi_detail = 'He sleeps from eight till three. He
has not seen the midday news in ten
years.' where id = 503;
update guchi set balloon_text = 'Why did the taxi
turn left? It was
right. Ha!', guchi_title = 'The Left-Turn Joke', guchi_detail = 'He has forty of these and tells them
to every passenger. Tips have been
mixed.' where id = 504;
update guchi set balloon_text = 'My son wants me
to quit. He worries.', guchi_title = 'My Son Worries', guchi_detail = 'His son is an engineer two cities away
and phones on Sundays. The calls have
been getting longer, and more careful.', diary_comment = 'A son who worries
about his dad was
raised right. Aoki
should hear that.' where id = 505;
update guchi set balloon_text = 'Route 8’s fixed!
…And dug up
again. Sigh.', guchi_title = 'Route 8, Again', guchi_detail = 'Three days of smooth road. Then the
cones came back. He took a photo of
the cones, for his records.' where id = 506;
update guchi set balloon_text = 'A man in a suit
cried in my cab.
I drove slower.', guchi_title = 'Driving Slower', guchi_detail = 'He did not ask why. He took the long
way round and turned the radio down.
Some fares pay in other ways.' where id = 507;
update guchi set balloon_text = 'Mama here is my
best customer.
Tips in sweets!', guchi_title = 'Tipped in Sweets', guchi_detail = 'Every Saturday at two, Ms. Tanabe of
Hotaru rides home in his cab, singing
all the way. He has heard “Harbour
Rain” five hundred times.' where id = 508;
update guchi set balloon_text = 'I know a shortcut
that saves four
minutes. Secret.', guchi_title = 'The Four-Minute Shortcut', guchi_detail = 'It involves a temple car park and a
very narrow lane. He will take it to
his grave, or to the next passenger
in a hurry.' where id = 509;
update guchi set balloon_text = 'I promised my wife
the coast. In ’94.', guchi_title = 'The Promise', guchi_detail = 'On their honeymoon the car broke
down. He promised to drive her to the
cape for the sunrise one day. One day
kept becoming another day.', diary_comment = 'A long time to keep a
promise warm. But it’s
not too late. The sun
comes up every day.' where id = 510;
update guchi set balloon_text = 'Street lights look
blurry now. Like
watercolour.', guchi_title = 'Watercolour Lights', guchi_detail = 'He says it almost like a poet. Then
he admits he has been avoiding the
eye doctor for a year.' where id = 511;
update guchi set balloon_text = 'That crying man
sent a letter.
To thank me.', guchi_title = 'The Thank-You Letter', guchi_detail = 'The office pinned it to the board: “You
drove slowly. I needed that.” Aoki read
it ten times and pretended to read it
once.' where id = 512;
update guchi set balloon_text = 'A guy said
“follow that car”.
It was a bus!', guchi_title = 'Follow That Car', guchi_detail = 'He followed it for six stops. The man
got on the bus and still paid the
fare. Aoki calls it his finest hour.' where id = 513;
update guchi set balloon_text = 'The eye doctor
said “night
blindness”. Great.', guchi_title = 'Night Blindness', guchi_detail = 'Not dangerous yet, the doctor said.
But “yet” is a heavy word for a man
who works in the dark.' where id = 514;
update guchi set balloon_text = 'Shown the city to
strangers. Not her.', guchi_title = 'Never My Wife', guchi_detail = 'He knows the best night view, the
prettiest bridge in the rain, the
bakery that opens first. He has never
taken her to any of them.', diary_comment = 'Knows every road but
the one home. Still,
roads run both ways.
He’ll find it.' where id = 515;
update guchi set balloon_text = 'My wife laughed
at the left-turn
joke. First time!', guchi_title = 'She Laughed', guchi_detail = 'Thirty-one years of marriage and
perhaps three thousand tellings. She
says she was tired.' where id = 516;
update guchi set balloon_text = 'Last shift is
Friday. Then
what am I?', guchi_title = 'Then What Am I', guchi_detail = 'He has been “the driver” for so long.
He tries saying “the retired driver”.
It does not fit in his mouth.' where id = 517;
update guchi set balloon_text = 'They want me on
the town bus.
In DAYLIGHT.', guchi_title = 'The Town Bus', guchi_detail = 'A little community bus: twelve stops,
mostly grandmothers with shopping.
He pretends to hate the idea. He has
already learned the route.' where id = 518;
update guchi set balloon_text = 'Bought a map of the
coast. On PAPER.', guchi_title = 'A Paper Map', guchi_detail = 'He does not need it. He bought it
anyway and spread it on the kitchen
table, and his wife saw it, and said
nothing, smiling.', diary_comment = 'He doesn’t need a map.
He bought it so she’d
see it. That’s how shy
men make promises.' where id = 519;
update guchi set balloon_text = 'My eyes are going.
Last night shift.', guchi_title = 'The Last Night Shift', guchi_detail = 'Twenty-five years of night roads. He
says it cheerfully. His hands around
the cup are not so sure.', diary_comment = 'Gave him ganmodoki
with extra broth. Told
him to come by in the
daytime. Joking.' where id = 520;

update ending set text_1 = 'At four on Saturday morning, a taxi
with its roof light off drove east out
of the sleeping city.

In the passenger seat, a woman in her
good coat held a paper map she did not
need and a flask of broth the owner
had pressed on them.', text_2 = 'They reached the cape as the sky
turned pink. He parked badly, on
purpose, right at the edge.

On Monday the town bus had a new
driver. He tells the grandmothers
terrible jokes, and they laugh,
because it is daytime and they can
see his face when he tells them.' where id = 5;

-- Ren Kusakabe, night clerk and novelist --------------------------------------

update character set name = 'Ren Kusakabe', profile = 'Night clerk at the all-night shop
by the station, and a novelist for six
years, unpublished. Twenty-seven.
Talks in metaphors, mostly sad ones.', advise_text = 'Owner, may I… use you? In my story.
It’s about a stall under the tracks,
and a man who listens.', advise_oyaji_text = 'Make me taller.
And give the daikon
a good line.' where id = 5;
update appear_comments set comment = 'Evening. The night is a long
sentence; this is its comma.' where character_id = 5;
update check_comments set comment = 'Thank you.
Back to the shop lights.' where character_id = 5;

update guchi set balloon_text = 'My novel is like
the last train:
always almost.', guchi_title = 'Always Almost', guchi_detail = 'Six years, three drafts, one new
title. He says it is nearly done. He
has said so every night since the
stall first met him.' where id = 601;
update guchi set balloon_text = 'Rejection nine.
They even spelled
my name wrong.', guchi_title = 'Rejection Nine', guchi_detail = '“Dear Mr. Kusakabi.” He has pinned it
above his desk as encouragement, or
as a warning. It changes daily.' where id = 602;
update guchi set balloon_text = 'Shop lights make
every face look
like Monday.', guchi_title = 'Monday Faces', guchi_detail = 'Under the shop’s lights, he says,
everyone looks as if they have just
remembered something unpleasant.' where id = 603;
update guchi set balloon_text = 'A man bought one
egg and a candle
at 3 a.m. Why?', guchi_title = 'One Egg and a Candle', guchi_detail = 'Ren has written eleven explanations.
Two are romantic. One involves a ghost.' where id = 604;
update guchi set balloon_text = 'My parents think I
“work in retail”.', guchi_title = 'Working in Retail', guchi_detail = 'They tell the neighbours he manages
a shop. He does not correct them. He
does not manage the shop.', diary_comment = 'He lies to spare them.
He calls it kindness.
It’s fear. Maybe it’s
both.' where id = 605;
update guchi set balloon_text = 'Rejection ten.
Name spelled right!
Progress?', guchi_title = 'Rejection Ten', guchi_detail = '“Dear Mr. Kusakabe, unfortunately…”
He feels strangely seen.' where id = 606;
update guchi set balloon_text = 'Six years of one
dream. When is it
just a habit?', guchi_title = 'Dream or Habit', guchi_detail = 'He asks the steam rising from the pot,
since it seems to be listening.' where id = 607;
update guchi set balloon_text = 'I write about the
guests here.
In secret.', guchi_title = 'In Secret', guchi_detail = 'The tired chief, the girl who loves
trains, the nurse who eats standing
up. He changes their names. He keeps
their kindness exactly.' where id = 608;
update guchi set balloon_text = 'The shop’s cat
ignores me. Even
the cat edits me.', guchi_title = 'Edited by a Cat', guchi_detail = 'A stray behind the shop accepts food
but not conversation. He respects that,
professionally.' where id = 609;
update guchi set balloon_text = 'My wedding speech
for a friend? Tears.', guchi_title = 'The Wedding Speech', guchi_detail = 'It was the best thing he had ever
written. It was four minutes long and
nobody will ever publish it.', diary_comment = 'He writes best when
he writes for someone.
He should try that
with the novel.' where id = 610;
update guchi set balloon_text = 'Maybe I’m a minor
character in my
own life.', guchi_title = 'A Minor Character', guchi_detail = 'He says it with a smile, as if trying
out the line. Afterwards he writes it
on a napkin.' where id = 611;
update guchi set balloon_text = 'I almost burned
the manuscript.
The lighter died.', guchi_title = 'The Lighter', guchi_detail = 'Two in the morning, the balcony, all
three drafts. The lighter sparked and
gave up. He took it as a review.' where id = 612;
update guchi set balloon_text = 'Customers ask
for the toilet as
if I hid it.', guchi_title = 'The Hidden Toilet', guchi_detail = 'Eighty times a night, he estimates. He
has thought about writing a sign. He
has thought about writing a poem.' where id = 613;
update guchi set balloon_text = 'The student read
my first chapter.
She wants more!', guchi_title = 'She Wants More', guchi_detail = 'Haruka read it on her phone on the
last train and sent him three messages
in capital letters.' where id = 614;
update guchi set balloon_text = 'What if I’m just
not good enough?', guchi_title = 'Not Good Enough', guchi_detail = 'It is the question under all the other
questions. He finally says it aloud,
and the stall does not fall down.', diary_comment = 'Fear of not being good
is a writer’s fear.
Only writers have it.
So he is one.' where id = 615;
update guchi set balloon_text = 'I wrote a whole
page tonight and
I like it!', guchi_title = 'A Page I Like', guchi_detail = 'Between the one o’clock bread delivery
and the two o’clock rush, on the back
of an order form. He reads it to the
owner. It is about the steam.' where id = 616;
update guchi set balloon_text = 'What if the story
isn’t mine? It
belongs to here.', guchi_title = 'It Belongs to Here', guchi_detail = 'The more he writes, the less it is
about him, and the better it gets. He
finds this annoying and wonderful.' where id = 617;
update guchi set balloon_text = 'Bought a new
lighter. For the
owner’s lantern.', guchi_title = 'A New Lighter', guchi_detail = 'The old one is his bookmark now. The
new one is for the owner’s lantern,
which is a better use for fire.' where id = 618;
update guchi set balloon_text = 'A story contest.
Deadline’s Friday.', guchi_title = 'The Contest', guchi_detail = 'A small magazine, a small prize, a
short limit. Six years of novel, and
the answer might be thirty pages.', diary_comment = 'Six years on a novel,
and what he needs is
thirty pages. That’s
life. Short is fine.' where id = 619;
update guchi set balloon_text = 'I finished it.
It’s about here. OK?', guchi_title = 'Under the Tracks', guchi_detail = 'Thirty-one pages. A stall under a
railway bridge, an old man who
listens, and eight people who need to
be listened to.', diary_comment = 'He asked to put me
in a story. I said yes.
Nobody has asked me
that before.' where id = 620;

update ending set text_1 = 'In the spring issue of a small literary
magazine, on page forty, there was a
short story called “The Lantern Under
the Tracks”.

It won second prize. The judges called
it “warm, wry and full of steam”.', text_2 = 'Haruka bought five copies at the
station kiosk and left one on every
bench.

Ren left a signed copy at the stall.
The owner keeps it under the counter,
next to the good sake. He says he has
not read it. The pages say otherwise.' where id = 6;

-- Fujiko Tanabe, snack-bar mama -----------------------------------------------

update character set name = 'Fujiko Tanabe', profile = 'Mama of Hotaru, a tiny snack bar two
streets over, for thirty-five years.
Sixty-three, glamorous and blunt; calls
everyone “dear” and sings off-key.', advise_text = 'Owner, you never close this stall.
Don’t you ever get tired of it all?', advise_oyaji_text = 'Every night. But
tired isn’t done.
You’re closing a
door, not a heart.' where id = 6;
update appear_comments set comment = 'Evening, dear.
Is my seat warm? Good.' where character_id = 6;
update check_comments set comment = 'Put it on my tab, dear.
Kidding. Here.' where character_id = 6;

update guchi set balloon_text = 'My regulars keep
retiring. Or
dying. So rude.', guchi_title = 'Rude Regulars', guchi_detail = 'Thirty-five years of customers, and
the old guard is thinning out. She
calls it rude of them. She keeps their
bottles on the shelf anyway.' where id = 701;
update guchi set balloon_text = 'Rent’s up again.
The landlord has
no heart, dear.', guchi_title = 'The Landlord', guchi_detail = 'He was a customer once. He used to
sing duets with her. She has not
forgotten, and neither, it seems,
has he.' where id = 702;
update guchi set balloon_text = 'Young ones don’t
do snack bars.
They have apps.', guchi_title = 'There’s an App', guchi_detail = 'An app for drinks, an app for chat, an
app for love. She asks if there is an
app for being listened to by a woman
with a good lamp.' where id = 703;
update guchi set balloon_text = 'I sang “Harbour
Rain” tonight. Three
customers wept.', guchi_title = 'Harbour Rain', guchi_detail = 'She says they wept from emotion. The
owner, who has heard her sing once,
keeps his opinion to himself.' where id = 704;
update guchi set balloon_text = 'Nobody ever asks
how the mama is.', guchi_title = 'How’s the Mama?', guchi_detail = 'Thirty-five years of asking everyone
else. She did not know how much she
wanted to be asked until she said it.', diary_comment = 'Asked her how she
was. She laughed, then
talked for an hour.
I should ask more.' where id = 705;
update guchi set balloon_text = 'The landlord came
for a drink. I
charged double.', guchi_title = 'Double Charge', guchi_detail = 'He paid without a word. She thinks that
was an apology. She accepted it, also
without a word.' where id = 706;
update guchi set balloon_text = 'Should I close
Hotaru? After
35 years?', guchi_title = 'Closing Hotaru?', guchi_detail = 'She asks it the way people ask about
weather they can already see coming.' where id = 707;
update guchi set balloon_text = 'Mr. Aoki drives
me home. I sing.
He suffers.', guchi_title = 'The Saturday Ride', guchi_detail = 'Every Saturday at two. She sings the
whole way and tips him in sweets. She
calls him the best audience she ever
had. He has no choice.' where id = 708;
update guchi set balloon_text = 'That nurse caught
me smoking on the
ward. Years ago!', guchi_title = 'Caught on the Ward', guchi_detail = 'Her gallbladder, a week in hospital,
one cigarette by the window. The
nurse’s lecture was legendary. She has
never forgiven it.' where id = 709;
update guchi set balloon_text = 'A man once asked
me to close the bar.', guchi_title = 'The Man Who Asked', guchi_detail = 'She chose the bar. She says it without
regret, then orders another cup, which
is a kind of regret.', diary_comment = 'She chose her bar
over a man. She still
wonders. A choice is
allowed that.' where id = 710;
update guchi set balloon_text = 'If I close, where
do their bottles
go?', guchi_title = 'The Bottles', guchi_detail = 'Each bottle on her shelf has a name
on a paper tag. Some of the names
have been gone for years. She dusts
them every week.' where id = 711;
update guchi set balloon_text = 'I told the landlord
I might close.
He looked sad.', guchi_title = 'The Landlord Looked Sad', guchi_detail = 'The man who raised the rent looked at
her as if he had lost something. She
says it was his first honest look in
ten years.' where id = 712;
update guchi set balloon_text = 'My knees hate the
stairs to the bar.
Traitors!', guchi_title = 'Traitor Knees', guchi_detail = 'Hotaru is up a steep flight of stairs.
For thirty-five years she climbed them
in heels. Now she climbs them in
negotiations.' where id = 713;
update guchi set balloon_text = 'A little café,
maybe? Daytime.
Cake. No drunks.', guchi_title = 'A Little Café', guchi_detail = 'She says it as a joke and then
describes the curtains in detail. She
has clearly thought about the curtains.' where id = 714;
update guchi set balloon_text = 'That nurse came to
Hotaru. Till dawn.', guchi_title = 'Till Dawn', guchi_detail = 'They argued about the cigarette for an
hour and talked about everything else
until morning. Neither will admit they
had a wonderful time.', diary_comment = 'Two stubborn women,
the same kind of
stubborn. Still won’t
sit together here.' where id = 715;
update guchi set balloon_text = 'Found an empty
shop by the park.
Sunny! Cheap!', guchi_title = 'The Empty Shop', guchi_detail = 'A little place with a big window and a
bus stop outside. She has walked past
it four times this week. By accident,
she says.' where id = 716;
update guchi set balloon_text = 'Thirty-five years
of other people’s
nights. And mine?', guchi_title = 'Other People’s Nights', guchi_detail = 'She has spent her life making evenings
nice for others. She asks, quietly,
when her own evening begins.' where id = 717;
update guchi set balloon_text = 'The landlord owns
the park shop too.
Half rent!', guchi_title = 'A Fair Price', guchi_detail = 'He offered it at half the rent and
said it was business. She let him
believe that she believed it.' where id = 718;
update guchi set balloon_text = 'I’m giving the
bottles back.', guchi_title = 'Returning the Bottles', guchi_detail = 'She has started calling the families
of the regulars who are gone. Some cry.
One widow asked for one last drink
from her husband’s bottle.', diary_comment = 'Giving the bottles
back one by one. That’s
how to close a bar.
With care.' where id = 719;
update guchi set balloon_text = 'Saturday is the last
night. Don’t come!', guchi_title = 'Hotaru’s Last Night', guchi_detail = 'Thirty-five years. One last night, one
last “Harbour Rain”. She says don’t
come. She has told everyone the time
twice.', diary_comment = 'She said don’t come
and told me the time
twice. Closing early
on Saturday. Once.' where id = 720;

update ending set text_1 = 'Hotaru’s last night was loud.

Everyone came who had been told not
to. She sang “Harbour Rain” three
times. The third time, nobody laughed.

At two, a little town bus pulled up
outside, out of service, lights on.
Its driver had borrowed it.', text_2 = 'A month later a café opened by the
park, with big windows and very
particular curtains.

The town bus stops right outside. The
driver has his coffee there at ten and
tells terrible jokes, and she tells
him he is the best audience she ever
had.' where id = 7;

-- Daichi Ishikawa, night roadworks crew ---------------------------------------

update character set name = 'Daichi Ishikawa', profile = 'Night roadworks crew, twenty-four,
from a farming village up north. Big,
gentle and very polite. Eats enough
for three and sends money home.', advise_text = 'Owner… Mum says I should go home.
But I like it here, and the work.
Is it selfish to stay?', advise_oyaji_text = 'Then stay, and build
her a road home.
A good road runs
both ways.' where id = 7;
update appear_comments set comment = 'Evening! Sorry, I’m dusty.
Could I have a lot, please?' where character_id = 7;
update check_comments set comment = 'Thank you for the food!
Off to dig!' where character_id = 7;

update guchi set balloon_text = 'I dug the same
hole three nights.
It’s a good hole.', guchi_title = 'A Good Hole', guchi_detail = 'Gas pipes, then water, then cable.
Three companies, three nights, one
hole. Daichi is proud of it anyway.' where id = 801;
update guchi set balloon_text = 'A taxi man yelled
at our cones.
The cones!', guchi_title = 'Yelling at Cones', guchi_detail = 'The cones did not reply. Daichi
apologised on their behalf. He
apologises for a lot of things.' where id = 802;
update guchi set balloon_text = 'I miss Mum’s
rice. City rice
is lonely rice.', guchi_title = 'Lonely Rice', guchi_detail = 'At home the rice came from their own
field. Here it comes in a plastic tray
from the shop by the station.' where id = 803;
update guchi set balloon_text = 'Kuro learned to
shake hands! Mum
sent a video!', guchi_title = 'Kuro’s Handshake', guchi_detail = 'Kuro is the family dog, a black mutt
of great dignity. Daichi has watched
the video forty times on his breaks.' where id = 804;
update guchi set balloon_text = 'I send Mum money.
She sends rice.', guchi_title = 'Paid in Rice', guchi_detail = 'Every month a sack of rice arrives
with a note: “Eat properly.” He has not
told her he has no rice cooker.', diary_comment = 'Mother sends rice, son
sends money. Neither
says “I miss you”.
The rice says it.' where id = 805;
update guchi set balloon_text = 'The taxi man
said sorry to the
cones. Nice guy.', guchi_title = 'The Apology', guchi_detail = 'He came back the next night and
bowed to them, very slightly. Daichi
bowed back, on behalf of the cones.' where id = 806;
update guchi set balloon_text = 'The foreman says
get a licence.
Scary.', guchi_title = 'The Licence', guchi_detail = 'A heavy machinery licence. With it he
could drive the excavator, earn more
and be somebody. The exam has a
written part. The written part is
the scary part.' where id = 807;
update guchi set balloon_text = 'The nurse fixed
my hand once. She
scolded me. Nice.', guchi_title = 'The Nurse’s Scolding', guchi_detail = 'A cut from a steel edge, a night in
casualty. Ms. Sakurai bandaged it and
told him off for ten minutes. He
remembers it fondly.' where id = 808;
update guchi set balloon_text = 'I ate four bowls!
Is that a record?', guchi_title = 'Four Bowls', guchi_detail = 'The owner confirms it is not a record.
The record is held by Daichi, from last
Tuesday: five.' where id = 809;
update guchi set balloon_text = 'Mum hurt her back.
She says it’s fine.', guchi_title = 'It’s Not Fine', guchi_detail = 'His sister phoned. Their mother is
lifting rice sacks alone again. He sent
money. He wanted to send himself.', diary_comment = 'He wants to be in two
places at once. Good
sons always do. Only
the heart manages it.' where id = 810;
update guchi set balloon_text = 'The written exam
has kanji I can’t
even read.', guchi_title = 'Hard Kanji', guchi_detail = 'He has bought a children’s kanji
dictionary. He reads it on his breaks,
sitting on an upturned bucket under
the work lights.' where id = 811;
update guchi set balloon_text = 'I failed the exam.
By two points.
Two!', guchi_title = 'Two Points', guchi_detail = 'He aced the practical part. The written
part beat him by two points. He says he
is fine. He has ordered six eggs.' where id = 812;
update guchi set balloon_text = 'Someone parked on
our site. On a
fresh road!', guchi_title = 'Fresh Road', guchi_detail = 'Tyre marks in brand-new asphalt.
Daichi has never raised his voice in
his life. He came very close.' where id = 813;
update guchi set balloon_text = 'The student helps
me study kanji.
She’s strict!', guchi_title = 'A Strict Teacher', guchi_detail = 'Haruka drills him with flash cards at
the counter. When he gets one right,
she bangs the counter. The owner has
asked her to stop.' where id = 814;
update guchi set balloon_text = 'Mum says come
home. For the farm.', guchi_title = 'Come Home', guchi_detail = 'His mother asked for the first time
ever. She always said “do what you
like”. He has not slept well since.', diary_comment = 'A mother who never
asks has asked. Hard.
But she asked for him,
not for the farm.' where id = 815;
update guchi set balloon_text = 'Second try! Four
bowls before the
exam. For luck.', guchi_title = 'Four Bowls for Luck', guchi_detail = 'He has decided that oden is lucky. The
owner has not corrected him. It is not
the owner’s place to argue with luck.' where id = 816;
update guchi set balloon_text = 'Is it selfish to
like it here more
than home?', guchi_title = 'Selfish?', guchi_detail = 'He loves the city at night, the work
lights, the crew. He feels guilty for
loving it. He eats more slowly when he
talks about it.' where id = 817;
update guchi set balloon_text = 'The foreman wants
me as number two.
Me!', guchi_title = 'Number Two', guchi_detail = 'If he passes, they will give him a team
of his own. He says “me” three times,
as if checking that it is true.' where id = 818;
update guchi set balloon_text = 'Our farm road is all
holes. I could fix it!', guchi_title = 'The Farm Road', guchi_detail = 'The road to his village floods every
spring. With a licence, a machine and
a long summer holiday, he could fix it
himself.', diary_comment = 'He’ll fix her road
with his own hands.
That’s the answer.
Better than mine.' where id = 819;
update guchi set balloon_text = 'PASSED! I told
Mum first. Now you.', guchi_title = 'Passed!', guchi_detail = 'He ran all the way from the test
centre. Mum cried on the phone. Kuro
barked. The owner is second on the
list and does not mind.', diary_comment = 'Five bowls tonight.
A new record, on the
house. A good road
starts well fed.' where id = 820;

update ending set text_1 = 'One night in early summer, the road
outside the stall was closed.

Cones went up, lights came on, and a
small crew with a very large young
foreman laid fresh asphalt from the
crossing to the lantern, slowly and
perfectly.', text_2 = 'At dawn they sat in a row on upturned
buckets, and the owner fed them all.

In August the foreman took his holiday.
A photo came in September: a smooth
new road through green rice fields,
a proud old woman, and a black dog
shaking hands.' where id = 8;

-- The owner's closing story and the main ending -------------------------------

update ending set text_1 = 'That night the stall was empty, which
had not happened in a long time.

The owner sat on his guests’ side of
the counter, on one of their stools,
and poured himself a cup.

Thirty years. He had heard about
bosses and landlords, exams and knees,
trains and mothers and the sea. He
had never once said a word about
himself. Nobody had asked, and he had
liked it that way.

He was sixty-eight. His hands were
slower. Some mornings the pot felt
heavier than it used to.

“Well,” he said to the lantern.
“What about me, then?”

The lantern, as usual, said nothing.
The crossing bells began to ring.' where id = 9;

update ending set text_1 = 'They came all at once, which the stall
was not built for.

The chief with a bag of good beer. The
station attendant in her cap. The
signalman with a brass plate under his
arm. The nurse and the café mama,
bickering. The taxi man with the town
bus parked outside. The writer with a
magazine. The foreman with a sack of
rice from up north.

Eight people and three stools.

“Sit down, owner,” said the nurse.
“Tonight we listen to you.”', text_2 = 'So, for the first time in thirty years,
the owner grumbled.

About his knees. About the weather.
About the daikon, which is never as
good as it was in his day.

They listened to every word.

Then the crossing bells rang, the last
train went by, and the lantern stayed
lit, the way it always will.

Thank you for minding the stall.' where id = 10;
