-- Thai words for the rows of shared.sql: the same story as en.sql and jp.sql,
-- told in Thai. Line breaks are part of the texts and fall only between
-- words (Thai writes no spaces inside a phrase): balloons hold three short
-- lines at size 20, windows lines of about 560 pixels at size 30 (food
-- details 528), the owner's replies narrower lines beside his picture.
-- Quotes are typographic (“”), so no quote needs escaping.

-- System messages -------------------------------------------------------------

update system set message = 'เชิญ! นั่งก่อน นั่งก่อน' where key = 'WELCOM_TEXT';
update system set message = 'ทั้งหมด %d เยน
แล้วแวะมาใหม่นะ' where key = 'CHECK_PRE_TEXT';
update system set message = 'ดูเหมือนแขกคนนี้จะเริ่มรู้สึก
เหมือนอยู่บ้านที่ร้านเราแล้ว' where key = 'GUEST_LEVEL_UP_DETAIL';
update system set message = 'คืนแรกของร้าน' where key = 'OYAJI_TAB_OP_TEXT';
update system set message = 'คืนของลุงเจ้าของร้าน' where key = 'OYAJI_TAB_ED1_TEXT';
update system set message = 'แขกแปดคน เก้าอี้สามตัว' where key = 'OYAJI_TAB_ED2_TEXT';
update system set message = 'ปิดร้านสำหรับคืนนี้ไหม?' where key = 'EXIT_TITLE_TEXT';
update system set message = 'ได้ทิป %d เยน!' where key = 'REWARD_MONEY_TEXT';
update system set message = 'ชั่วโมงเร่งด่วน! แขกแห่มาเพียบ!' where key = 'REWARD_FEVER_TEXT';
update system set message = 'ตอนนี้ยังบันทึก
ความคืบหน้าไม่ได้' where key = 'SAVE_FAILED_TEXT';
update system set message = 'บันทึกได้ตามปกติแล้ว' where key = 'SAVE_WORKS_TEXT';
update system set message = 'ใต้สะพานรถไฟ ที่เสียงกริ่งทางข้าม
ดังอยู่ทั้งคืน มีร้านโอเด้งรถเข็นเล็กๆ
แขวนโคมไฟสีแดงอยู่ร้านหนึ่ง

ลุงเจ้าของร้านขายที่นี่มาสามสิบปีแล้ว
แกไม่ใช่คนช่างพูด แต่เป็นคนช่างฟัง

ผู้คนแวะมาหลังรถไฟเที่ยวสุดท้ายไปแล้ว
ตอนที่เรื่องทั้งวันยังติดตัวอยู่
เจ้านายที่ไม่เคยฟังใคร ข้อสอบที่พลาด
กะงานที่ไม่ยอมจบเสียที พวกเขานั่งลง
ที่เคาน์เตอร์ แล้ววางมันลงไว้
ทีละเรื่อง ทีละคำบ่น

น้ำซุปรสอ่อน แต่คำบ่นหนักอึ้ง
นั่นแหละคืออาชีพนี้

เก็บคำบ่นของพวกเขาไว้ ก่อนมันจะ
ลอยหายไป เติมหม้อให้เต็มอยู่เสมอ
ตั้งใจฟังให้ดี แล้วทีละคน ทีละคน
แขกที่เคาน์เตอร์ของคุณอาจได้พบ
สิ่งที่พวกเขาตามหา

เสียงกริ่งดังขึ้นแล้ว
โคมไฟจุดแล้ว
ยินดีต้อนรับสู่ร้านโอเด้ง' where key = 'OPENING_TEXT';

-- Foods -----------------------------------------------------------------------

update food set name = 'หัวไชเท้า', detail = 'หัวไชเท้าหั่นแว่นหนาๆ เคี่ยวจนอิ่ม
น้ำซุปเต็มที่ ลุงบอกว่าดูฝีมือร้าน
โอเด้งได้จากหัวไชเท้า และแกก็พูดถูก' where id = 0;
update food set name = 'ไข่ต้ม', detail = 'ไข่ทั้งฟอง ต้มแล้วแช่น้ำซุปทั้งวัน
จนกลายเป็นสีเดียวกับโคมไฟเก่าๆ' where id = 1;
update food set name = 'บุก', detail = 'บุกสามเหลี่ยมเนื้อแน่น เด้งดึ๋ง
ทำจากหัวบุกบนภูเขา แทบไม่มีรสชาติ
แต่ดูดซับได้ทุกอย่าง
กินแล้วไม่รู้สึกผิดสักนิด' where id = 2;
update food set name = 'ชิกุวะ', detail = 'ลูกชิ้นปลาย่างเป็นหลอด มีรูตรงกลาง
ไว้ให้น้ำซุปไหลผ่าน หรือไว้ส่องดู
โลกก็ได้' where id = 3;
update food set name = 'เต้าหู้ทอด', detail = 'เต้าหู้ทอดชิ้นหนา กรอบนอกนุ่มใน
เก็บความร้อนได้นาน
เหมือนบทสนทนาดีๆ' where id = 4;
update food set name = 'เส้นบุกผูกปม', detail = 'เส้นบุกใสๆ ผูกเป็นปมเล็กๆ เรียบร้อย
ลื่นหนีตะเกียบ แต่เบาท้อง' where id = 5;
update food set name = 'กันโมโดกิ', detail = 'เต้าหู้ทอดผสมแครอทกับรากโกโบ
ชื่อแปลว่า “ห่านปลอม”
ซึ่งหลอกใครไม่ได้สักคน' where id = 6;
update food set name = 'ฮันเปง', detail = 'ลูกชิ้นปลาแผ่นสี่เหลี่ยมสีขาวฟูนุ่ม
ลอยและพองขึ้นในหม้อ
รีบกินนะ ก่อนมันจะถอนหายใจ' where id = 7;
update food set name = 'ถุงโมจิ', detail = 'ถุงเต้าหู้ทอดมัดด้วยเส้นคันเปียว
ข้างในมีโมจิหนึ่งก้อน
แกะออกเหมือนแกะของขวัญ' where id = 8;
update food set name = 'ซัตสึมะอาเกะ', detail = 'ทอดมันปลาสีทอง หวานนิดๆ
แต่ละร้านมีสูตรของตัวเอง
สูตรของลุงใส่ขิงด้วย' where id = 9;
update food set name = 'สาหร่ายคอมบุผูกปม', detail = 'สาหร่ายคอมบุเส้นยาวผูกเป็นปม
ทำให้น้ำซุปกลมกล่อม
โดยไม่ขออะไรตอบแทน' where id = 10;
update food set name = 'มันฝรั่ง', detail = 'มันฝรั่งทั้งหัว ต้มจนนุ่ม
คีบเบาๆ นะ มันรอจะเปื่อยยุ่ย
มาตั้งแต่หัวค่ำแล้ว' where id = 11;
update food set name = 'ลูกชิ้นปลาซาร์ดีน', detail = 'ปลาซาร์ดีนสับผสมขิง ปั้นด้วยมือ
รสเข้มข้น เนื้อหยาบนิดๆ
เข้ากันดีมากกับสาเกร้อน' where id = 12;
update food set name = 'กะหล่ำปลีม้วน', detail = 'หมูสับห่อด้วยใบกะหล่ำปลี
มัดด้วยเส้นคันเปียว
เหมือนบ้านของใครสักคนชิ้นเล็กๆ' where id = 13;
update food set name = 'เอ็นวัว', detail = 'เอ็นวัวเสียบไม้ เคี่ยวหลายชั่วโมง
จนละลายในปาก พอใส่ลงไปแล้ว
น้ำซุปก็ไม่เหมือนเดิมอีกเลย' where id = 14;
update food set name = 'ปลาหมึกยักษ์', detail = 'หนวดปลาหมึกยักษ์ เคี่ยวช้าๆ
ให้นุ่มอยู่เสมอ ต้องใช้ความอดทน
ในการทำ และความกล้านิดหน่อย
ในการกิน' where id = 15;
update food set name = 'มะเขือเทศโอเด้ง', detail = 'มะเขือเทศปอกเปลือกทั้งลูก
อุ่นในน้ำซุป ขาประจำรุ่นเก๋า
บ่นกันใหญ่ แล้วก็สั่งเพิ่ม
อีกลูก' where id = 16;
update food set name = 'ลูกชิ้นกุ้ง', detail = 'กุ้งกับมันญี่ปุ่น ตีด้วยมือ
หอมกลิ่นส้มยูซุ ลุงทำแค่ไม่กี่ลูก
ต่อคืน และทำให้เฉพาะคนที่แกชอบ' where id = 17;
