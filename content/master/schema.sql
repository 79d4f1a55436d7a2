-- Tables of master.db as the game reads them. Texts default to '' so a row
-- whose words a language file has not filled yet still loads. The checks and
-- references make the build stop at broken content instead of shipping it.
pragma foreign_keys = on;

create table db_version (version integer not null);
insert into db_version (version) values (4);

create table ending (
  id integer primary key check (id > 0),  -- 0 means "no ending" to the game
  text_1 text not null default '',
  text_2 text not null default '',
  main_end integer not null default 0 check (main_end in (0, 1, 2)),
  bgm_id integer not null check (bgm_id in (1, 2))  -- 1 opening theme, 2 sad theme
);

create table character (
  id integer primary key check (id >= 0),
  name text not null default '',
  profile text not null default '',
  advise_text text not null default '',
  advise_oyaji_text text not null default '',
  ending_id integer not null references ending (id),
  advise_revisit_flag integer not null default 0 check (advise_revisit_flag in (0, 1)),
  list_order_no integer not null unique
);

create table appear_comments (
  character_id integer primary key references character (id),
  comment text not null default ''
);

create table check_comments (
  character_id integer primary key references character (id),
  comment text not null default ''
);

create table food (
  id integer primary key check (id >= 0),
  name text not null default '',
  detail text not null default '',
  cost_price integer not null check (cost_price >= 0),
  sell_price integer not null check (sell_price > 0),
  release_conditions integer not null check (release_conditions >= 0)
);

create table character_favorite_food (
  id integer primary key,
  character_id integer not null references character (id),
  favorite_food_id integer not null references food (id),
  unique (character_id, favorite_food_id)
);

create table character_ng_character (
  id integer primary key,
  character_id integer not null references character (id),
  ng_character_id integer not null references character (id),
  check (character_id <> ng_character_id)
);

create table character_ending_flag_character (
  id integer primary key,
  character_id integer not null references character (id),
  ending_flag_character_id integer not null references character (id),
  check (character_id <> ending_flag_character_id)
);

create table guchi (
  id integer primary key check (id > 0),  -- 0 marks an empty balloon slot in a save
  character_id integer not null references character (id),
  balloon_text text not null default '',
  guchi_title text not null default '',
  balloon_type integer not null check (balloon_type between 0 and 6),
  guchi_type integer not null check (guchi_type between 0 and 2),
  diary_flag integer not null default 0 check (diary_flag in (0, 1)),
  guchi_detail text not null default '',
  diary_comment text not null default '',
  need_guchi_id integer not null default -1,
  pop_character_id integer not null default -1,
  ending_flag integer not null default 0 check (ending_flag in (0, 1))
);

create table guchi_level (
  guchi_id integer not null references guchi (id),
  level integer not null check (level between 0 and 3),
  primary key (guchi_id, level)
);

create table system (
  key text primary key,
  message text not null default ''
);
