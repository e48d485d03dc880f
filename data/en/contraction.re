([Cc])an['’]t
?1an not
([Ww])on['’]t
?1ill not
([Ss])han['’]t
?1hall not
(^|[^a-zA-Z])((travel|cancel|label|model|signal|fuel|level|marvel|quarrel|dial|total|counsel|pedal|channel|tunnel|shovel|equal|rival|duel|panel|yodel|unravel|snorkel|grovel|spiral|jewel|barrel|funnel|pencil|stencil|towel|refuel|remodel|libel|swivel|chisel|enamel|initial)|(Travel|Cancel|Label|Model|Signal|Fuel|Level|Marvel|Quarrel|Dial|Total|Counsel|Pedal|Channel|Tunnel|Shovel|Equal|Rival|Duel|Panel|Yodel|Unravel|Snorkel|Grovel|Spiral|Jewel|Barrel|Funnel|Pencil|Stencil|Towel|Refuel|Remodel|Libel|Swivel|Chisel|Enamel|Initial))l(ed|ing|er|ers)([^a-zA-Z]|$)
?1?2?5?6
(^|[^a-zA-Z])([lL]earn|[dD]ream|[bB]urn|[lL]ean|[lL]eap|[sS]poil)t([^a-zA-Z]|$)
?1?2ed?3
(^|[^a-zA-Z])([sS]mel|[sS]pel|[sS]pil)t([^a-zA-Z]|$)
?1?2led?3
(^|[^a-zA-Z])([Cc])annot([^a-zA-Z]|$)
?1?2an not?3
(^|[^a-zA-Z])(Why|Where|When|How|why|where|when|how) (are|is|was|were)n['’]t (you|we|they|he|she|it) ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1?2 ?4 ?3 not ?5?6
(^|[^a-zA-Z])([Hh]ow long) (have) (you|we|they) been ([a-z]+ing)([^a-zA-Z])
?1?2 are ?4 ?5?6
(^|[^a-zA-Z])([Hh]ow long) (have) I been ([a-z]+ing)([^a-zA-Z])
?1?2 am I ?4?5
(^|[^a-zA-Z])([Hh]ow long) (has) (he|she|it) been ([a-z]+ing)([^a-zA-Z])
?1?2 is ?4 ?5?6
(^|[^a-zA-Z])([Hh]ow long) (have|has|had) (you|we|they|he|she|it|I) ([a-z]+)([^a-zA-Z])
?1?2 ?4 ?3 ?5?6
(^|[^a-zA-Z])(Why|Where|When|How|What|why|where|when|how|what) (did|do|does)n['’]t (you|we|they|he|she|I) ([a-z]+)([^a-zA-Z])
?1?2 ?4 ?3 not ?5?6
(^|[.!?] )Didn['’]t you ([a-z]+)([^a-zA-Z])
?1You did not ?2?3
(^|[.!?] )Didn['’]t we ([a-z]+)([^a-zA-Z])
?1We did not ?2?3
(^|[.!?] )Didn['’]t they ([a-z]+)([^a-zA-Z])
?1They did not ?2?3
(^|[.!?] )Didn['’]t he ([a-z]+)([^a-zA-Z])
?1He did not ?2?3
(^|[.!?] )Didn['’]t she ([a-z]+)([^a-zA-Z])
?1She did not ?2?3
(^|[.!?] )Didn['’]t I ([a-z]+)([^a-zA-Z])
?1I did not ?2?3
(^|[.!?] )Don['’]t you ([a-z]+)([^a-zA-Z])
?1You do not ?2?3
(^|[.!?] )Don['’]t we ([a-z]+)([^a-zA-Z])
?1We do not ?2?3
(^|[.!?] )Don['’]t they ([a-z]+)([^a-zA-Z])
?1They do not ?2?3
(^|[.!?] )Don['’]t he ([a-z]+)([^a-zA-Z])
?1He do not ?2?3
(^|[.!?] )Don['’]t she ([a-z]+)([^a-zA-Z])
?1She do not ?2?3
(^|[.!?] )Don['’]t I ([a-z]+)([^a-zA-Z])
?1I do not ?2?3
(^|[.!?] )Doesn['’]t you ([a-z]+)([^a-zA-Z])
?1You does not ?2?3
(^|[.!?] )Doesn['’]t we ([a-z]+)([^a-zA-Z])
?1We does not ?2?3
(^|[.!?] )Doesn['’]t they ([a-z]+)([^a-zA-Z])
?1They does not ?2?3
(^|[.!?] )Doesn['’]t he ([a-z]+)([^a-zA-Z])
?1He does not ?2?3
(^|[.!?] )Doesn['’]t she ([a-z]+)([^a-zA-Z])
?1She does not ?2?3
(^|[.!?] )Doesn['’]t I ([a-z]+)([^a-zA-Z])
?1I does not ?2?3
(^|[.!?] )Aren['’]t you ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1You are not ?2?3
(^|[.!?] )Aren['’]t we ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1We are not ?2?3
(^|[.!?] )Aren['’]t they ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1They are not ?2?3
(^|[.!?] )Isn['’]t he ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1He is not ?2?3
(^|[.!?] )Isn['’]t she ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1She is not ?2?3
(^|[.!?] )Isn['’]t it ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1It is not ?2?3
(^|[.!?] )Weren['’]t you ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1You were not ?2?3
(^|[.!?] )Weren['’]t we ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1We were not ?2?3
(^|[.!?] )Weren['’]t they ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1They were not ?2?3
(^|[.!?] )Wasn['’]t he ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1He was not ?2?3
(^|[.!?] )Wasn['’]t she ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1She was not ?2?3
(^|[.!?] )Wasn['’]t it ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1It was not ?2?3
(^|[.!?] )Wasn['’]t I ([a-z]*[a-gi-z]ing)([^a-zA-Z])
?1I was not ?2?3
([a-zA-Z])n['’]t
?1 not
(^|[^a-zA-Z])([Ii]t|[Tt]hat|[Ww]hat|[Tt]here|[Hh]e|[Ss]he|[Ww]ho)['’]s been([^a-zA-Z]|$)
?1?2 has been?3
(^|[^a-zA-Z])([Hh]e|[Ss]he|[Ii]t|[Tt]hat|[Ww]ho)['’]s (never|already|just|always|ever|recently|finally|not) (done|made|seen|taken|given|left|lost|won|eaten|written|broken|forgotten|told|said|found|bought|brought|heard|known|sent|spent|met|kept|put|drunk|driven|chosen|stolen|spoken|shown|hidden|caught|taught|built|lent|paid|sold|read|cut|hurt|set|had|got|been|gone|come|become|grown|fallen|flown|woken|understood)([^a-zA-Z]|$)
?1?2 has ?3 ?4?5
(^|[^a-zA-Z])([Hh]e|[Ss]he|[Ii]t|[Tt]hat|[Ww]ho)['’]s (done|made|seen|taken|given|left|lost|won|eaten|written|broken|forgotten|told|said|found|bought|brought|heard|known|sent|spent|met|kept|put|drunk|driven|chosen|stolen|spoken|shown|hidden|caught|taught|built|lent|paid|sold|read|cut|hurt|set|had|got|been|gone|come|become|grown|fallen|flown|woken|understood|[a-z][a-z][a-z]+ed) (the|a|an|my|your|his|her|its|our|their|it|him|them|me|us|you|this|that|these|those|some|any|everything|nothing|something|anything|all|enough|lots)([^a-zA-Z]|$)
?1?2 has ?3 ?4?5
(^|[^a-zA-Z])([Ii]t|[Tt]hat|[Ww]hat|[Tt]here|[Hh]ere|[Hh]e|[Ss]he|[Ww]ho|[Ww]here|[Hh]ow|[Ss]omething|[Nn]othing|[Ee]verything|[Ww]hy|[Ww]hen)['’]s([^a-zA-Z]|$)
?1?2 is?3
(^|[^a-zA-Z])([Ll]et)['’]s([^a-zA-Z]|$)
?1?2 us?3
([a-zA-Z])['’]re
?1 are
([a-zA-Z])['’]ve
?1 have
([a-zA-Z])['’]ll
?1 will
([Ii])['’]m
?1 am
([a-zA-Z])['’]d
?1 would
([^ .][^ .])\.$
?1 .
(^|[ \t])([a-zß-ÿ0-9])\.$
?1?2 .
([^ .][^ .])\.([]"')»’”]+)$
?1 .?2
(^|[^a-zA-Zß-ÿÀ-Þ.])([a-zß-ÿ0-9]+)\.([]"')»’”]*)(:l)
?1?2 .?3?4
([^ ])(…)
?1 ?2
([a-zA-Zß-ÿ])’([^a-zA-Zß-ÿ]|$)
?1 ’?2
([^ .])(\.\.\.)
?1 ?2
([0-9])%
?1 %
([^ ])([–—])
?1 ?2
([–—])([^ ])
?1 ?2
([“‘])([^ ])
?1 ?2
([^ ])(”)
?1 ?2
([a-zA-Z])['’]s (family|belly|jelly|supply|reply|butterfly|assembly|morning|mornings|evening|evenings|wedding|building|buildings|meeting|thing|things|feeling|feelings|painting|paintings|clothing|ceiling|darling|sibling|siblings|earring|earrings|spring|string|swing|pudding|stuffing|stocking|stockings|sibling|upbringing|ring|king|bed)([^a-zA-Z]|$)
?1`s ?2?3
([a-zA-Z])['’]s (old|young|new|big|little|small|older|younger|bigger|smaller|taller|shorter|late|first|last|best|only|own|beautiful|pretty|real|true|dear)( [^a-zA-Z]| than| and| but| enough| now| today| too| for| to| in| at| enough|$)
?1 is ?2?3
([a-zA-Z])['’]s got([^a-zA-Z]|$)
?1 has?2
([a-zA-Z])['’]s (tired|married|scared|worried|bored|interested|excited|surprised|annoyed|pleased|satisfied|disappointed|embarrassed|confused|retired|engaged|divorced|finished|closed|used|supposed|allowed|located|called|named|dressed|prepared|involved|injured|frightened|amazed|impressed|exhausted|stressed|depressed|relaxed|shocked|convinced|determined|qualified|crowded|delighted|thrilled|ashamed|obsessed|spoiled|hooked|locked|blocked|booked|fixed|based|related|limited|talented|experienced|organized|organised|dedicated|complicated|sophisticated|tanned|unemployed|employed|armed|naked|wicked|beloved|sacred)([^a-zA-Z]|$)
?1 is ?2?3
([a-zA-Z])['’]s (got|been|gone|had|done|made|seen|taken|given|left|lost|won|eaten|written|broken|fallen|forgotten|grown|come|become|told|said|found|bought|brought|thought|heard|known|sent|spent|met|felt|kept|put|slept|begun|drunk|driven|flown|ridden|sung|swum|woken|worn|chosen|stolen|spoken|shown|hidden|bitten|beaten|caught|taught|fought|built|lent|meant|paid|sold|stood|understood|won|become|never been|already|just|always|ever)([^a-zA-Z]|$)
?1 has ?2?3
([a-zA-Z])['’]s ([a-z][a-z][a-z]+ed)([^a-zA-Z]|$)
?1 has ?2?3
([a-zA-Z])['’]s ([a-z][a-z]+ing|[a-z][a-z][a-z]+ly)([^a-zA-Z]|$)
?1 is ?2?3
([a-zA-Z])['’]s (not|too|very|so|really|always|never|still|also|only|here|there|in|at|on|from|with|out|up|down|back|home|away|over|off|a|an|the|my|your|his|her|our|their|this|that|no|as|like|about|all|right|wrong|late|early|ready|sure|fine|ok|okay|busy|happy|sad|sick|ill|dead|alive|asleep|awake|afraid|angry|hungry|thirsty|tall|short|rich|poor|smart|clever|nice|kind|single|pregnant|lucky|crazy|cute|strong|weak|fat|thin|beautiful|pretty|ugly|correct|free|absent|mine|yours|hers|ours|theirs|probably|definitely|certainly|obviously|usually|often|sometimes|almost|quite|much|more|less|good|bad|great|fun|funny|right|sorry|glad|upset|hurt|safe|alone|able|unable|back|gone|fast|slow|cold|hot|warm|ill|clean|dirty|healthy|famous|popular|rich|right|different|important|possible|impossible|difficult|easy|ready|responsible|right|wrong|serious|honest|stupid|wise|careful|quiet|loud|polite|rude|shy|brave|generous|lazy|jealous|nervous|curious|right|innocent|guilty|hungry|dangerous|expensive|cheap|open|empty|full|available|right|late|over|what|who|where|when|how|why|because|if|than|and|or|but|both|either|neither|every|each|some|any|one|two|three|four|five|six|seven|eight|nine|ten|twenty|thirty|forty|fifty|getting|going|coming)([^a-zA-Z]|$)
?1 is ?2?3
^The ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of the ?1?4
^The ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of the ?1?3
^The ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of the ?1?4
^The ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of the ?1?3
^My ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of my ?1?4
^My ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of my ?1?3
^My ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of my ?1?4
^My ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of my ?1?3
^Your ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of your ?1?4
^Your ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of your ?1?3
^Your ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of your ?1?4
^Your ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of your ?1?3
^His ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of his ?1?4
^His ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of his ?1?3
^His ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of his ?1?4
^His ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of his ?1?3
^Her ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of her ?1?4
^Her ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of her ?1?3
^Her ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of her ?1?4
^Her ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of her ?1?3
^Our ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of our ?1?4
^Our ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of our ?1?3
^Our ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of our ?1?4
^Our ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of our ?1?3
^Their ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of their ?1?4
^Their ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of their ?1?3
^Their ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of their ?1?4
^Their ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of their ?1?3
(^|[^a-zA-Z])(the|my|your|his|her|our|their|this|that|a|an) ([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
?1the ?4 ?5 of ?2 ?3?6
(^|[^a-zA-Z])(the|my|your|his|her|our|their|this|that|a|an) ([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
?1the ?4 of ?2 ?3?5
(^|[^a-zA-Z])(the|my|your|his|her|our|their|this|that|a|an) ([a-zA-Z]+s)['’] (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
?1the ?4 ?5 of ?2 ?3?6
(^|[^a-zA-Z])(the|my|your|his|her|our|their|this|that|a|an) ([a-zA-Z]+s)['’] ([a-zA-Z]+)([^-a-zA-Z]|$)
?1the ?4 of ?2 ?3?5
^Today['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?1 of today?2
^Yesterday['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?1 of yesterday?2
^Tomorrow['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?1 of tomorrow?2
^([A-Z][a-zA-Z]*)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 ?3 of ?1?4
^([A-Z][a-zA-Z]*)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
The ?2 of ?1?3
(^|[^a-zA-Z])([a-zA-Z]+)['’`]s (new|old|little|big|small|young|younger|older|elder|eldest|oldest|youngest|best|favourite|favorite|first|last|next|whole|former|beautiful|only|late|dear|beloved|pretty|current|real|true|latest|biggest|own) ([a-zA-Z]+)([^-a-zA-Z]|$)
?1the ?3 ?4 of ?2?5
(^|[^a-zA-Z])([a-zA-Z]+)['’`]s ([a-zA-Z]+)([^-a-zA-Z]|$)
?1the ?3 of ?2?4
(^|[^a-zA-Z])([a-zA-Z]+)['’`]s( [^a-zA-Z]|$)
?1of ?2?3
([a-zA-Z])`s
?1's
(^|[^a-zA-Z])([Hh]is|[Hh]er|[Mm]y|[Yy]our|[Oo]ur|[Tt]heir|[Tt]he|[Bb]oth|[Tt]wo) (hand|hands) in 
?1?2 ?3 into 
^Does ([A-Z][a-zA-Z]*) like([^a-zA-Z])
?1 likes?2
^Does the ([a-z]+) like([^a-zA-Z])
The ?1 likes?2
^Does my ([a-z]+) like([^a-zA-Z])
My ?1 likes?2
^Does your ([a-z]+) like([^a-zA-Z])
Your ?1 likes?2
^Does his ([a-z]+) like([^a-zA-Z])
His ?1 likes?2
^Does her ([a-z]+) like([^a-zA-Z])
Her ?1 likes?2
^Does our ([a-z]+) like([^a-zA-Z])
Our ?1 likes?2
^Does their ([a-z]+) like([^a-zA-Z])
Their ?1 likes?2
^Did ([A-Z][a-zA-Z]*) like([^a-zA-Z])
?1 liked?2
^Did the ([a-z]+) like([^a-zA-Z])
The ?1 liked?2
^Did my ([a-z]+) like([^a-zA-Z])
My ?1 liked?2
^Did your ([a-z]+) like([^a-zA-Z])
Your ?1 liked?2
^Did his ([a-z]+) like([^a-zA-Z])
His ?1 liked?2
^Did her ([a-z]+) like([^a-zA-Z])
Her ?1 liked?2
^Did our ([a-z]+) like([^a-zA-Z])
Our ?1 liked?2
^Did their ([a-z]+) like([^a-zA-Z])
Their ?1 liked?2
^Do you like([^a-zA-Z])
You like?1
^Did you like([^a-zA-Z])
You liked?1
^Do they like([^a-zA-Z])
They like?1
^Did they like([^a-zA-Z])
They liked?1
^Do we like([^a-zA-Z])
We like?1
^Did we like([^a-zA-Z])
We liked?1
(^|[^a-zA-Z])([Hh]e|[Ss]he|[Ii]t|[Tt]hat|[Ww]ho|[Tt]here|[Ww]hat) is got([^a-zA-Z])
?1?2 has?3
(^|[^a-zA-Z])([Hh]ave|[Hh]as) got([^a-zA-Z])
?1?2?3
^Have (you|we|they|I) got([^a-zA-Z])
Do ?1 have?2
^Has (he|she|it|[A-Z][a-z]+) got([^a-zA-Z])
Does ?1 have?2
(^|[^a-zA-Z])(Where|When|where|when|How|how|Why|why) (was|were) (I|you|he|she|it|we|they|[A-Z][a-z]+|(my|your|his|her|our|their|the) [a-z]+) born([^a-zA-Z])
?1?2 ?4 ?3 born?6
(^|[.!?] )(Was|Were) you born([^a-zA-Z])
?1You were born?3
(^|[.!?] )(Was|Were) he born([^a-zA-Z])
?1He was born?3
(^|[.!?] )(Was|Were) she born([^a-zA-Z])
?1She was born?3
(^|[.!?] )(Was|Were) we born([^a-zA-Z])
?1We were born?3
(^|[.!?] )(Was|Were) they born([^a-zA-Z])
?1They were born?3
(^|[.!?] )(Was|Were) I born([^a-zA-Z])
?1I was born?3
(^|[.!?] )(Was|Were) ([A-Z][a-z]+) born([^a-zA-Z])
?1?3 ?2 born?4
(^|[^a-zA-Z])([gG])onna([^a-zA-Z]|$)
?1?2oing to?3
(^|[^a-zA-Z])([wW])anna([^a-zA-Z]|$)
?1?2ant to?3
(^|[^a-zA-Z])([gG])imme([^a-zA-Z]|$)
?1?2ive me?3
(^|[^a-zA-Z])([lL])emme([^a-zA-Z]|$)
?1?2et me?3
(^|[^a-zA-Z])gotta([^a-zA-Z]|$)
?1have to?2
(^|[^a-zA-Z])Gotta([^a-zA-Z]|$)
?1Have to?2
(^|[^a-zA-Z])([dD])unno([^a-zA-Z]|$)
?1?2o not know?3
(^|[.!?] )([Ll]et's|[Ll]et us) (all just|both just|all|both|just) 
?1?2 
(^|[.!?] )([Ww]e|[Tt]hey) (all|both) ([a-z]+) (him|it|them|me|us|you)( ?[.!?,]|$)
?1?2 ?4 ?5 ?3?6
(^|[^a-zA-Z])([pP]ick|[pP]icks|[pP]icked|[pP]icking) (it|them) (up)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([tT]urn|[tT]urns|[tT]urned|[tT]urning) (it|them) (off|on)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([sS]witch|[sS]witches|[sS]witched|[sS]witching) (it|them) (off|on)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([gG]ive|[gG]ives|[gG]ave|[gG]iving) (it|them) (back)( ?[.!?,;]| tomorrow| now| later| soon| today|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([bB]ring|[bB]rings|[bB]rought|[bB]ringing) (it|them) (back)( ?[.!?,;]| tomorrow| now| later| soon| today|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([tT]hrow|[tT]hrows|[tT]hrew|[tT]hrowing) (it|them) (away|out)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([pP]ut|[pP]uts|[pP]utting) (it|them) (away)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([fF]igure|[fF]igures|[fF]igured|[fF]iguring) (it|them) (out)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([hH]and|[hH]ands|[hH]anded|[hH]anding) (it|them) (in)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([wW]rite|[wW]rites|[wW]rote|[wW]riting) (it|them) (down)([^a-zA-Z]|$)
?1?2 ?4 ?3?5
(^|[^a-zA-Z])([aA]m|[iI]s|[aA]re|[wW]as|[wW]ere|'m|'s|'re)( [a-zA-Z]+)? (still|always|constantly|really|just) ([a-z]*([^h]|[^t]h)ing)( ?[.!?,;]|$| now| here| there| today| tonight| the | a | an | my | your | his | her | our | their | it| me| you| him| us| them| this| that)
?1?2?3 ?5 ?4?7
