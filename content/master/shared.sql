-- Rows and numbers shared by every language: ids, prices, moods, relations.
-- The language files (en.sql, jp.sql) fill in the words. Balance is a first
-- guess: with casual play (a few visits a day) the last food unlocks after
-- about two weeks.

-- Endings: one per guest, then the owner's closing story (main_end 1, which
-- the story screen reads) and the main ending (main_end 2). Music: 1 is the
-- opening theme, 2 the sad theme.
insert into ending (id, main_end, bgm_id) values
  (1, 0, 1),   -- Tadashi Mori
  (2, 0, 1),   -- Haruka Nishino
  (3, 0, 2),   -- Genzo Okawa
  (4, 0, 2),   -- Yuko Sakurai
  (5, 0, 2),   -- Shin Aoki
  (6, 0, 1),   -- Ren Kusakabe
  (7, 0, 2),   -- Fujiko Tanabe
  (8, 0, 1),   -- Daichi Ishikawa
  (9, 1, 2),   -- the owner's closing story
  (10, 2, 1);  -- the main ending

-- The cast. Ids run from 0 without gaps: the picture sheets are indexed by
-- id, and the owner's icon follows the last guest. Guests with the revisit
-- flag keep coming after their ending; other guests' complaints need them
-- at the counter (pop_character_id), so they must never retire.
insert into character (id, ending_id, advise_revisit_flag, list_order_no) values
  (0, 1, 0, 1),  -- Tadashi Mori, section chief
  (1, 2, 0, 2),  -- Haruka Nishino, student
  (2, 3, 1, 3),  -- Genzo Okawa, retired signalman
  (3, 4, 1, 4),  -- Yuko Sakurai, night-shift nurse
  (4, 5, 0, 5),  -- Shin Aoki, night taxi driver
  (5, 6, 0, 6),  -- Ren Kusakabe, night clerk and novelist
  (6, 7, 1, 7),  -- Fujiko Tanabe, snack-bar mama
  (7, 8, 0, 8);  -- Daichi Ishikawa, night roadworks crew

insert into appear_comments (character_id) values (0), (1), (2), (3), (4), (5), (6), (7);
insert into check_comments (character_id) values (0), (1), (2), (3), (4), (5), (6), (7);

-- Foods unlock in id order when the money held reaches release_conditions.
-- The first three cost nothing to stock, so an empty purse can always
-- refill the pot.
insert into food (id, cost_price, sell_price, release_conditions) values
  (0, 0, 10, 0),            -- daikon
  (1, 0, 12, 0),            -- egg
  (2, 0, 10, 0),            -- konnyaku
  (3, 128, 16, 800),        -- chikuwa
  (4, 160, 20, 2500),       -- atsuage
  (5, 192, 24, 6000),       -- shirataki
  (6, 224, 28, 11000),      -- ganmodoki
  (7, 256, 32, 18000),      -- hanpen
  (8, 296, 37, 28000),      -- mochi pouch
  (9, 336, 42, 42000),      -- satsuma-age
  (10, 384, 48, 62000),     -- kelp knot
  (11, 440, 55, 90000),     -- potato
  (12, 496, 62, 130000),    -- sardine balls
  (13, 560, 70, 185000),    -- cabbage roll
  (14, 640, 80, 260000),    -- beef tendon
  (15, 720, 90, 360000),    -- octopus
  (16, 840, 105, 500000),   -- tomato
  (17, 960, 120, 680000);   -- the owner's shrimp dumpling

-- A guest met for the first time comes only for a favourite food in the pot,
-- so the first favourite of each guest sets when it joins the story: three
-- guests from the start, the others as chikuwa, atsuage, shirataki,
-- ganmodoki and satsuma-age unlock.
insert into character_favorite_food (id, character_id, favorite_food_id) values
  (1, 0, 0), (2, 0, 3), (3, 0, 14),
  (4, 1, 1), (5, 1, 7), (6, 1, 16),
  (7, 2, 2), (8, 2, 10), (9, 2, 12),
  (10, 3, 4), (11, 3, 11), (12, 3, 13),
  (13, 4, 6), (14, 4, 9), (15, 4, 15),
  (16, 5, 5), (17, 5, 8), (18, 5, 10),
  (19, 6, 9), (20, 6, 14), (21, 6, 17),
  (22, 7, 3), (23, 7, 13), (24, 7, 11), (25, 7, 17);

-- Pairs who will not share the counter, listed both ways because the
-- lottery reads only the arriving guest's list: Mori still owes Aoki a fare;
-- Tanabe has not forgiven Sakurai a lecture about smoking on the ward.
insert into character_ng_character (id, character_id, ng_character_id) values
  (1, 0, 4), (2, 4, 0),
  (3, 3, 6), (4, 6, 3);

-- Endings that wait for another guest's: Kusakabe's story needs Haruka's
-- first day at the station; Tanabe's last night needs Aoki's town bus.
insert into character_ending_flag_character (id, character_id, ending_flag_character_id) values
  (1, 5, 1),
  (2, 6, 4);

-- Complaints: id = (guest id + 1) * 100 + n. Every guest follows the same
-- mood plan: n = 1 can be voiced at every mood, 2-5 at mood 0, 6-10 at
-- mood 1, 11-16 at mood 2, 17-20 at mood 3, with overlaps so that each mood
-- always has complaints heard before; 20 is the ending complaint. Chains:
-- 6 needs 2, 12 needs 7, 18 needs 12. The owner keeps notes on 5, 10, 15,
-- 19 and 20. Pay types: 0 gripes, 1 worries, 2 from the heart. Balloons:
-- 0 plain, 1 cross, 2 blue, 3 cheerful, 4 musing, 5 shout, 6 the big one.
-- Companions: complaint 8 of Mori and of Haruka needs Okawa at the counter,
-- Okawa's and Ishikawa's need Sakurai, Aoki's needs Tanabe.
insert into guchi (id, character_id, balloon_type, guchi_type, diary_flag, need_guchi_id, pop_character_id, ending_flag) values
  -- Tadashi Mori
  (101, 0, 0, 0, 0, -1, -1, 0),
  (102, 0, 1, 0, 0, -1, -1, 0),
  (103, 0, 4, 1, 0, -1, -1, 0),
  (104, 0, 0, 0, 0, -1, -1, 0),
  (105, 0, 2, 1, 1, -1, -1, 0),
  (106, 0, 0, 0, 0, 102, -1, 0),
  (107, 0, 4, 1, 0, -1, -1, 0),
  (108, 0, 0, 2, 0, -1, 2, 0),
  (109, 0, 5, 0, 0, -1, -1, 0),
  (110, 0, 2, 1, 1, -1, -1, 0),
  (111, 0, 4, 1, 0, -1, -1, 0),
  (112, 0, 2, 2, 0, 107, -1, 0),
  (113, 0, 0, 0, 0, -1, -1, 0),
  (114, 0, 4, 1, 0, -1, -1, 0),
  (115, 0, 2, 2, 1, -1, -1, 0),
  (116, 0, 3, 0, 0, -1, -1, 0),
  (117, 0, 4, 2, 0, -1, -1, 0),
  (118, 0, 2, 1, 0, 112, -1, 0),
  (119, 0, 0, 2, 1, -1, -1, 0),
  (120, 0, 6, 2, 1, -1, -1, 1),
  -- Haruka Nishino
  (201, 1, 0, 0, 0, -1, -1, 0),
  (202, 1, 1, 0, 0, -1, -1, 0),
  (203, 1, 4, 1, 0, -1, -1, 0),
  (204, 1, 5, 0, 0, -1, -1, 0),
  (205, 1, 2, 1, 1, -1, -1, 0),
  (206, 1, 1, 0, 0, 202, -1, 0),
  (207, 1, 4, 1, 0, -1, -1, 0),
  (208, 1, 3, 2, 0, -1, 2, 0),
  (209, 1, 0, 0, 0, -1, -1, 0),
  (210, 1, 2, 1, 1, -1, -1, 0),
  (211, 1, 4, 1, 0, -1, -1, 0),
  (212, 1, 2, 2, 0, 207, -1, 0),
  (213, 1, 1, 0, 0, -1, -1, 0),
  (214, 1, 5, 1, 0, -1, -1, 0),
  (215, 1, 2, 2, 1, -1, -1, 0),
  (216, 1, 3, 0, 0, -1, -1, 0),
  (217, 1, 4, 2, 0, -1, -1, 0),
  (218, 1, 3, 1, 0, 212, -1, 0),
  (219, 1, 2, 2, 1, -1, -1, 0),
  (220, 1, 6, 2, 1, -1, -1, 1),
  -- Genzo Okawa
  (301, 2, 1, 0, 0, -1, -1, 0),
  (302, 2, 5, 0, 0, -1, -1, 0),
  (303, 2, 4, 1, 0, -1, -1, 0),
  (304, 2, 1, 0, 0, -1, -1, 0),
  (305, 2, 2, 1, 1, -1, -1, 0),
  (306, 2, 0, 0, 0, 302, -1, 0),
  (307, 2, 4, 1, 0, -1, -1, 0),
  (308, 2, 1, 2, 0, -1, 3, 0),
  (309, 2, 0, 0, 0, -1, -1, 0),
  (310, 2, 2, 1, 1, -1, -1, 0),
  (311, 2, 4, 1, 0, -1, -1, 0),
  (312, 2, 2, 2, 0, 307, -1, 0),
  (313, 2, 5, 0, 0, -1, -1, 0),
  (314, 2, 4, 1, 0, -1, -1, 0),
  (315, 2, 2, 2, 1, -1, -1, 0),
  (316, 2, 3, 0, 0, -1, -1, 0),
  (317, 2, 4, 2, 0, -1, -1, 0),
  (318, 2, 2, 1, 0, 312, -1, 0),
  (319, 2, 0, 2, 1, -1, -1, 0),
  (320, 2, 6, 2, 1, -1, -1, 1),
  -- Yuko Sakurai
  (401, 3, 0, 0, 0, -1, -1, 0),
  (402, 3, 1, 0, 0, -1, -1, 0),
  (403, 3, 4, 1, 0, -1, -1, 0),
  (404, 3, 1, 0, 0, -1, -1, 0),
  (405, 3, 2, 1, 1, -1, -1, 0),
  (406, 3, 0, 0, 0, 402, -1, 0),
  (407, 3, 4, 1, 0, -1, -1, 0),
  (408, 3, 0, 2, 0, -1, -1, 0),
  (409, 3, 1, 0, 0, -1, -1, 0),
  (410, 3, 2, 1, 1, -1, -1, 0),
  (411, 3, 4, 1, 0, -1, -1, 0),
  (412, 3, 2, 2, 0, 407, -1, 0),
  (413, 3, 5, 0, 0, -1, -1, 0),
  (414, 3, 4, 1, 0, -1, -1, 0),
  (415, 3, 2, 2, 1, -1, -1, 0),
  (416, 3, 3, 0, 0, -1, -1, 0),
  (417, 3, 4, 2, 0, -1, -1, 0),
  (418, 3, 2, 1, 0, 412, -1, 0),
  (419, 3, 0, 2, 1, -1, -1, 0),
  (420, 3, 6, 2, 1, -1, -1, 1),
  -- Shin Aoki
  (501, 4, 0, 0, 0, -1, -1, 0),
  (502, 4, 1, 0, 0, -1, -1, 0),
  (503, 4, 4, 1, 0, -1, -1, 0),
  (504, 4, 3, 0, 0, -1, -1, 0),
  (505, 4, 2, 1, 1, -1, -1, 0),
  (506, 4, 1, 0, 0, 502, -1, 0),
  (507, 4, 4, 1, 0, -1, -1, 0),
  (508, 4, 3, 2, 0, -1, 6, 0),
  (509, 4, 0, 0, 0, -1, -1, 0),
  (510, 4, 2, 1, 1, -1, -1, 0),
  (511, 4, 4, 1, 0, -1, -1, 0),
  (512, 4, 2, 2, 0, 507, -1, 0),
  (513, 4, 5, 0, 0, -1, -1, 0),
  (514, 4, 4, 1, 0, -1, -1, 0),
  (515, 4, 2, 2, 1, -1, -1, 0),
  (516, 4, 3, 0, 0, -1, -1, 0),
  (517, 4, 4, 2, 0, -1, -1, 0),
  (518, 4, 3, 1, 0, 512, -1, 0),
  (519, 4, 0, 2, 1, -1, -1, 0),
  (520, 4, 6, 2, 1, -1, -1, 1),
  -- Ren Kusakabe
  (601, 5, 4, 0, 0, -1, -1, 0),
  (602, 5, 1, 0, 0, -1, -1, 0),
  (603, 5, 2, 1, 0, -1, -1, 0),
  (604, 5, 0, 0, 0, -1, -1, 0),
  (605, 5, 2, 1, 1, -1, -1, 0),
  (606, 5, 1, 0, 0, 602, -1, 0),
  (607, 5, 4, 1, 0, -1, -1, 0),
  (608, 5, 4, 2, 0, -1, -1, 0),
  (609, 5, 0, 0, 0, -1, -1, 0),
  (610, 5, 2, 1, 1, -1, -1, 0),
  (611, 5, 4, 1, 0, -1, -1, 0),
  (612, 5, 2, 2, 0, 607, -1, 0),
  (613, 5, 1, 0, 0, -1, -1, 0),
  (614, 5, 5, 1, 0, -1, -1, 0),
  (615, 5, 2, 2, 1, -1, -1, 0),
  (616, 5, 3, 0, 0, -1, -1, 0),
  (617, 5, 4, 2, 0, -1, -1, 0),
  (618, 5, 3, 1, 0, 612, -1, 0),
  (619, 5, 0, 2, 1, -1, -1, 0),
  (620, 5, 6, 2, 1, -1, -1, 1),
  -- Fujiko Tanabe
  (701, 6, 0, 0, 0, -1, -1, 0),
  (702, 6, 1, 0, 0, -1, -1, 0),
  (703, 6, 4, 1, 0, -1, -1, 0),
  (704, 6, 3, 0, 0, -1, -1, 0),
  (705, 6, 2, 1, 1, -1, -1, 0),
  (706, 6, 1, 0, 0, 702, -1, 0),
  (707, 6, 4, 1, 0, -1, -1, 0),
  (708, 6, 3, 2, 0, -1, -1, 0),
  (709, 6, 1, 0, 0, -1, -1, 0),
  (710, 6, 2, 1, 1, -1, -1, 0),
  (711, 6, 4, 1, 0, -1, -1, 0),
  (712, 6, 2, 2, 0, 707, -1, 0),
  (713, 6, 1, 0, 0, -1, -1, 0),
  (714, 6, 4, 1, 0, -1, -1, 0),
  (715, 6, 2, 2, 1, -1, -1, 0),
  (716, 6, 5, 0, 0, -1, -1, 0),
  (717, 6, 4, 2, 0, -1, -1, 0),
  (718, 6, 3, 1, 0, 712, -1, 0),
  (719, 6, 0, 2, 1, -1, -1, 0),
  (720, 6, 6, 2, 1, -1, -1, 1),
  -- Daichi Ishikawa
  (801, 7, 0, 0, 0, -1, -1, 0),
  (802, 7, 1, 0, 0, -1, -1, 0),
  (803, 7, 4, 1, 0, -1, -1, 0),
  (804, 7, 3, 0, 0, -1, -1, 0),
  (805, 7, 2, 1, 1, -1, -1, 0),
  (806, 7, 1, 0, 0, 802, -1, 0),
  (807, 7, 4, 1, 0, -1, -1, 0),
  (808, 7, 0, 2, 0, -1, 3, 0),
  (809, 7, 5, 0, 0, -1, -1, 0),
  (810, 7, 2, 1, 1, -1, -1, 0),
  (811, 7, 4, 1, 0, -1, -1, 0),
  (812, 7, 2, 2, 0, 807, -1, 0),
  (813, 7, 1, 0, 0, -1, -1, 0),
  (814, 7, 5, 1, 0, -1, -1, 0),
  (815, 7, 2, 2, 1, -1, -1, 0),
  (816, 7, 3, 0, 0, -1, -1, 0),
  (817, 7, 4, 2, 0, -1, -1, 0),
  (818, 7, 3, 1, 0, 812, -1, 0),
  (819, 7, 0, 2, 1, -1, -1, 0),
  (820, 7, 6, 2, 1, -1, -1, 1);

insert into guchi_level (guchi_id, level) values
  -- Tadashi Mori
  (101, 0), (101, 1), (101, 2), (101, 3),
  (102, 0),
  (103, 0),
  (104, 0), (104, 1),
  (105, 0), (105, 1),
  (106, 1),
  (107, 1),
  (108, 1), (108, 2),
  (109, 1),
  (110, 1), (110, 2),
  (111, 2),
  (112, 2),
  (113, 2),
  (114, 2), (114, 3),
  (115, 2),
  (116, 2), (116, 3),
  (117, 3),
  (118, 3),
  (119, 3),
  (120, 3),
  -- Haruka Nishino
  (201, 0), (201, 1), (201, 2), (201, 3),
  (202, 0),
  (203, 0),
  (204, 0), (204, 1),
  (205, 0), (205, 1),
  (206, 1),
  (207, 1),
  (208, 1), (208, 2),
  (209, 1),
  (210, 1), (210, 2),
  (211, 2),
  (212, 2),
  (213, 2),
  (214, 2), (214, 3),
  (215, 2),
  (216, 2), (216, 3),
  (217, 3),
  (218, 3),
  (219, 3),
  (220, 3),
  -- Genzo Okawa
  (301, 0), (301, 1), (301, 2), (301, 3),
  (302, 0),
  (303, 0),
  (304, 0), (304, 1),
  (305, 0), (305, 1),
  (306, 1),
  (307, 1),
  (308, 1), (308, 2),
  (309, 1),
  (310, 1), (310, 2),
  (311, 2),
  (312, 2),
  (313, 2),
  (314, 2), (314, 3),
  (315, 2),
  (316, 2), (316, 3),
  (317, 3),
  (318, 3),
  (319, 3),
  (320, 3),
  -- Yuko Sakurai
  (401, 0), (401, 1), (401, 2), (401, 3),
  (402, 0),
  (403, 0),
  (404, 0), (404, 1),
  (405, 0), (405, 1),
  (406, 1),
  (407, 1),
  (408, 1), (408, 2),
  (409, 1),
  (410, 1), (410, 2),
  (411, 2),
  (412, 2),
  (413, 2),
  (414, 2), (414, 3),
  (415, 2),
  (416, 2), (416, 3),
  (417, 3),
  (418, 3),
  (419, 3),
  (420, 3),
  -- Shin Aoki
  (501, 0), (501, 1), (501, 2), (501, 3),
  (502, 0),
  (503, 0),
  (504, 0), (504, 1),
  (505, 0), (505, 1),
  (506, 1),
  (507, 1),
  (508, 1), (508, 2),
  (509, 1),
  (510, 1), (510, 2),
  (511, 2),
  (512, 2),
  (513, 2),
  (514, 2), (514, 3),
  (515, 2),
  (516, 2), (516, 3),
  (517, 3),
  (518, 3),
  (519, 3),
  (520, 3),
  -- Ren Kusakabe
  (601, 0), (601, 1), (601, 2), (601, 3),
  (602, 0),
  (603, 0),
  (604, 0), (604, 1),
  (605, 0), (605, 1),
  (606, 1),
  (607, 1),
  (608, 1), (608, 2),
  (609, 1),
  (610, 1), (610, 2),
  (611, 2),
  (612, 2),
  (613, 2),
  (614, 2), (614, 3),
  (615, 2),
  (616, 2), (616, 3),
  (617, 3),
  (618, 3),
  (619, 3),
  (620, 3),
  -- Fujiko Tanabe
  (701, 0), (701, 1), (701, 2), (701, 3),
  (702, 0),
  (703, 0),
  (704, 0), (704, 1),
  (705, 0), (705, 1),
  (706, 1),
  (707, 1),
  (708, 1), (708, 2),
  (709, 1),
  (710, 1), (710, 2),
  (711, 2),
  (712, 2),
  (713, 2),
  (714, 2), (714, 3),
  (715, 2),
  (716, 2), (716, 3),
  (717, 3),
  (718, 3),
  (719, 3),
  (720, 3),
  -- Daichi Ishikawa
  (801, 0), (801, 1), (801, 2), (801, 3),
  (802, 0),
  (803, 0),
  (804, 0), (804, 1),
  (805, 0), (805, 1),
  (806, 1),
  (807, 1),
  (808, 1), (808, 2),
  (809, 1),
  (810, 1), (810, 2),
  (811, 2),
  (812, 2),
  (813, 2),
  (814, 2), (814, 3),
  (815, 2),
  (816, 2), (816, 3),
  (817, 3),
  (818, 3),
  (819, 3),
  (820, 3);

insert into system (key) values
  ('WELCOM_TEXT'), ('CHECK_PRE_TEXT'), ('GUEST_LEVEL_UP_DETAIL'),
  ('OYAJI_TAB_OP_TEXT'), ('OYAJI_TAB_ED1_TEXT'), ('OYAJI_TAB_ED2_TEXT'),
  ('OPENING_TEXT'), ('EXIT_TITLE_TEXT'), ('REWARD_MONEY_TEXT'), ('REWARD_FEVER_TEXT');
