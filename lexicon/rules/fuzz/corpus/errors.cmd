KEYWORD(house ]
KEYWORD(de) { MATCH(KWRD(él)) { ACTION { #70000 { GENDER = MALE } } } }
×