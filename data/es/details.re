(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(el|la|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+) (el|la|los|las) más 
?1?2 ?3 más 
(^|[.!?] |¿)Se no 
?1No se 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])se no 
?1no se 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(el) mi([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 mío?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(el) tu([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuyo?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(el) su([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suyo?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(El) mi([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 mío?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(El) tu([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuyo?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(El) su([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suyo?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(la) mi([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 mía?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(la) tu([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuya?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(la) su([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suya?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(La) mi([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 mía?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(La) tu([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuya?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(La) su([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suya?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(los) mis([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 míos?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(los) tus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuyos?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(los) sus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suyos?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Los) mis([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 míos?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Los) tus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuyos?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Los) sus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suyos?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(las) mis([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 mías?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(las) tus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuyas?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(las) sus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suyas?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Las) mis([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 mías?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Las) tus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 tuyas?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(Las) sus([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 suyas?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])estoy yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1voy?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Estoy yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Voy?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])estás yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1vas?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Estás yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Vas?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])está yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1va?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Está yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Va?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])estamos yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1vamos?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Estamos yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Vamos?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])estáis yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1vais?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Estáis yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Vais?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])están yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1van?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Están yendo([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Van?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([¿]?)Dónde (voy|vas|va|vamos|vais|van)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2Adónde ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([¿]?)dónde (voy|vas|va|vamos|vais|van)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2adónde ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|a|para|sin|por|que|al|usted|De|A|Para|Sin|Por) (me|te|se|nos|os|le|les) (lo|la|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)ar([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?5ár?3?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|a|para|sin|por|que|al|usted|De|A|Para|Sin|Por) (me|te|se|nos|os|le|les) (lo|la|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)er([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?5ér?3?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|a|para|sin|por|que|al|usted|De|A|Para|Sin|Por) (me|te|se|nos|os|le|les) (lo|la|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)ir([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?5ír?3?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(de|a|para|sin|por|que|al|usted|De|A|Para|Sin|Por) (me|te|se|nos|os|lo|le|les|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?4?3?5
^([¡¿]?)Es ya 
?1Ya es 
^([¡¿]?)Está ya 
?1Ya está 
^([¡¿]?)Son ya 
?1Ya son 
^([¡¿]?)Están ya 
?1Ya están 
^([¡¿]?)Era ya 
?1Ya era 
^([¡¿]?)Estaba ya 
?1Ya estaba 
^([¡¿]?)Eran ya 
?1Ya eran 
^([¡¿]?)Estaban ya 
?1Ya estaban 
^([¡¿]?)Soy ya 
?1Ya soy 
^([¡¿]?)Estoy ya 
?1Ya estoy 
^([¡¿]?)Somos ya 
?1Ya somos 
^([¡¿]?)Estamos ya 
?1Ya estamos 
^([¡¿]?)Eres ya 
?1Ya eres 
^([¡¿]?)Estás ya 
?1Ya estás 
^([¡¿]?)He ya 
?1Ya he 
^([¡¿]?)Has ya 
?1Ya has 
^([¡¿]?)Ha ya 
?1Ya ha 
^([¡¿]?)Hemos ya 
?1Ya hemos 
^([¡¿]?)Habéis ya 
?1Ya habéis 
^([¡¿]?)Han ya 
?1Ya han 
^([¡¿]?)Había ya 
?1Ya había 
^([¡¿]?)Habías ya 
?1Ya habías 
^([¡¿]?)Habíamos ya 
?1Ya habíamos 
^([¡¿]?)Habíais ya 
?1Ya habíais 
^([¡¿]?)Habían ya 
?1Ya habían 
(^|[^a-zA-Zà-ÿÀ-ß])(he|has|ha|hemos|habéis|han|había|habías|habíamos|habíais|habían) ya 
?1ya ?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Pp]uedo|[Pp]uedes|[Pp]uede|[Pp]odemos|[Pp]odéis|[Pp]ueden|[Pp]odía|[Pp]odías|[Pp]odíamos|[Pp]odían|[Pp]odría|[Pp]odrías|[Pp]odríamos|[Pp]odrían|[Qq]uiero|[Qq]uieres|[Qq]uiere|[Qq]ueremos|[Qq]ueréis|[Qq]uieren|[Qq]uería|[Qq]uerías|[Qq]uerían|[Qq]uisiera|[Dd]ebo|[Dd]ebes|[Dd]ebe|[Dd]ebemos|[Dd]ebéis|[Dd]eben|[Dd]ebería|[Dd]eberías|[Dd]eberíamos|[Dd]eberían|[Nn]ecesito|[Nn]ecesitas|[Nn]ecesita|[Nn]ecesitamos|[Nn]ecesitan|[Ss]uelo|[Ss]ueles|[Ss]uele|[Vv]oy a|[Vv]as a|[Vv]a a|[Vv]amos a|[Vv]an a|[Tt]engo que|[Tt]ienes que|[Tt]iene que|[Tt]enemos que|[Tt]ienen que) (la|las|los|lo) (mujer|lugar|hogar|placer|poder|taller|deber|mar|bar|collar|mejor|peor|mayor|menor|amanecer|atardecer)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3§?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Pp]uedo|[Pp]uedes|[Pp]uede|[Pp]odemos|[Pp]odéis|[Pp]ueden|[Pp]odía|[Pp]odías|[Pp]odíamos|[Pp]odían|[Pp]odría|[Pp]odrías|[Pp]odríamos|[Pp]odrían|[Qq]uiero|[Qq]uieres|[Qq]uiere|[Qq]ueremos|[Qq]ueréis|[Qq]uieren|[Qq]uería|[Qq]uerías|[Qq]uerían|[Qq]uisiera|[Dd]ebo|[Dd]ebes|[Dd]ebe|[Dd]ebemos|[Dd]ebéis|[Dd]eben|[Dd]ebería|[Dd]eberías|[Dd]eberíamos|[Dd]eberían|[Nn]ecesito|[Nn]ecesitas|[Nn]ecesita|[Nn]ecesitamos|[Nn]ecesitan|[Ss]uelo|[Ss]ueles|[Ss]uele|[Vv]oy a|[Vv]as a|[Vv]a a|[Vv]amos a|[Vv]an a|[Tt]engo que|[Tt]ienes que|[Tt]iene que|[Tt]enemos que|[Tt]ienen que) (me|te|se|nos|os) (lo|la|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)ar([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?5ár?3?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Pp]uedo|[Pp]uedes|[Pp]uede|[Pp]odemos|[Pp]odéis|[Pp]ueden|[Pp]odía|[Pp]odías|[Pp]odíamos|[Pp]odían|[Pp]odría|[Pp]odrías|[Pp]odríamos|[Pp]odrían|[Qq]uiero|[Qq]uieres|[Qq]uiere|[Qq]ueremos|[Qq]ueréis|[Qq]uieren|[Qq]uería|[Qq]uerías|[Qq]uerían|[Qq]uisiera|[Dd]ebo|[Dd]ebes|[Dd]ebe|[Dd]ebemos|[Dd]ebéis|[Dd]eben|[Dd]ebería|[Dd]eberías|[Dd]eberíamos|[Dd]eberían|[Nn]ecesito|[Nn]ecesitas|[Nn]ecesita|[Nn]ecesitamos|[Nn]ecesitan|[Ss]uelo|[Ss]ueles|[Ss]uele|[Vv]oy a|[Vv]as a|[Vv]a a|[Vv]amos a|[Vv]an a|[Tt]engo que|[Tt]ienes que|[Tt]iene que|[Tt]enemos que|[Tt]ienen que) (me|te|se|nos|os) (lo|la|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)er([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?5ér?3?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Pp]uedo|[Pp]uedes|[Pp]uede|[Pp]odemos|[Pp]odéis|[Pp]ueden|[Pp]odía|[Pp]odías|[Pp]odíamos|[Pp]odían|[Pp]odría|[Pp]odrías|[Pp]odríamos|[Pp]odrían|[Qq]uiero|[Qq]uieres|[Qq]uiere|[Qq]ueremos|[Qq]ueréis|[Qq]uieren|[Qq]uería|[Qq]uerías|[Qq]uerían|[Qq]uisiera|[Dd]ebo|[Dd]ebes|[Dd]ebe|[Dd]ebemos|[Dd]ebéis|[Dd]eben|[Dd]ebería|[Dd]eberías|[Dd]eberíamos|[Dd]eberían|[Nn]ecesito|[Nn]ecesitas|[Nn]ecesita|[Nn]ecesitamos|[Nn]ecesitan|[Ss]uelo|[Ss]ueles|[Ss]uele|[Vv]oy a|[Vv]as a|[Vv]a a|[Vv]amos a|[Vv]an a|[Tt]engo que|[Tt]ienes que|[Tt]iene que|[Tt]enemos que|[Tt]ienen que) (me|te|se|nos|os) (lo|la|los|las) ([a-zA-ZÀ-ÖØ-öø-ÿ]+)ir([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?5ír?3?4?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Pp]uedo|[Pp]uedes|[Pp]uede|[Pp]odemos|[Pp]odéis|[Pp]ueden|[Pp]odía|[Pp]odías|[Pp]odíamos|[Pp]odían|[Pp]odría|[Pp]odrías|[Pp]odríamos|[Pp]odrían|[Qq]uiero|[Qq]uieres|[Qq]uiere|[Qq]ueremos|[Qq]ueréis|[Qq]uieren|[Qq]uería|[Qq]uerías|[Qq]uerían|[Qq]uisiera|[Dd]ebo|[Dd]ebes|[Dd]ebe|[Dd]ebemos|[Dd]ebéis|[Dd]eben|[Dd]ebería|[Dd]eberías|[Dd]eberíamos|[Dd]eberían|[Nn]ecesito|[Nn]ecesitas|[Nn]ecesita|[Nn]ecesitamos|[Nn]ecesitan|[Ss]uelo|[Ss]ueles|[Ss]uele|[Vv]oy a|[Vv]as a|[Vv]a a|[Vv]amos a|[Vv]an a|[Tt]engo que|[Tt]ienes que|[Tt]iene que|[Tt]enemos que|[Tt]ienen que) (me|te|se|nos|os|lo|la|los|las|le|les) ([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?4?3?5
§

(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])la (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1el ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])La (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1El ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])una (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1un ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Una (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Un ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])alguna (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1algún ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Alguna (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Algún ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])ninguna (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1ningún ?2?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])Ninguna (agua|alma|águila|área|aula|ave|hacha|hada|hambre|ala|haba|alba|asma|arca|alga|arpa|álgebra|aria)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1Ningún ?2?3
(^|[^a-zA-Zà-ÿÀ-ß])de el([^a-zA-Zà-ÿÀ-ß]|$)
?1del?2
(^|[^a-zA-Zà-ÿÀ-ß])De el([^a-zA-Zà-ÿÀ-ß]|$)
?1Del?2
(^|[^a-zA-Zà-ÿÀ-ß])a el([^a-zA-Zà-ÿÀ-ß]|$)
?1al?2
(^|[^a-zA-Zà-ÿÀ-ß])A el([^a-zA-Zà-ÿÀ-ß]|$)
?1Al?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Uu]n|[Bb]uen|[Pp]rimer|[Tt]ercer)o ([a-zñáéíóú])
?1?2 ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Aa]lg|[Nn]ing)uno ([a-zñáéíóú])
?1?2ún ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Gg]ran)de ([a-zñáéíóú])
?1?2 ?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Uu]n|[Bb]uen|[Pp]rimer|[Tt]ercer) (de|del|y|e|o|u|para|en|con|que|a|al|por|pero|como|sin|es|son|era|fue|si|cuando|porque|ni|ya)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2o ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Aa]lg|[Nn]ing)ún (de|del|y|e|o|u|para|en|con|que|a|al|por|pero|como|sin|es|son|era|fue|si|cuando|porque|ni|ya)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2uno ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Gg]ran) (de|del|y|e|o|u|para|en|con|que|a|al|por|pero|como|sin|es|son|era|fue|si|cuando|porque|ni|ya)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2de ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Ee]s|[Ee]ra|[Ff]ue|[Ss]erá|[Ss]ería|[Ee]stá|[Ee]staba|[Ee]star|[Ss]er|[Ss]ea) ([Bb]uen|[Pp]rimer|[Tt]ercer)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3o?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Ee]s|[Ee]ra|[Ff]ue|[Ss]erá|[Ss]ería|[Ee]stá|[Ee]staba|[Ee]star|[Ss]er|[Ss]ea) ([Gg]ran)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 ?3de?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+)ar (me|te|se|nos|os) (lo|la|los|las)([.,;:!?]|$)
?1?2ár?3?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+)er (me|te|se|nos|os) (lo|la|los|las)([.,;:!?]|$)
?1?2ér?3?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+)ir (me|te|se|nos|os) (lo|la|los|las)([.,;:!?]|$)
?1?2ír?3?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r) (me|te|se|nos|os|lo|la|los|las|le|les)([.,;:!?]|$)
?1?2?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Pp]uedo|[Pp]uedes|[Pp]uede|[Pp]odemos|[Pp]ueden|[Pp]odría|[Pp]odrías|[Pp]odríamos|[Pp]odrían|[Qq]uiero|[Qq]uieres|[Qq]uiere|[Qq]ueremos|[Qq]uieren|[Dd]ebo|[Dd]ebes|[Dd]ebe|[Dd]ebemos|[Dd]eben|[Nn]ecesito|[Nn]ecesitas|[Nn]ecesita|[Nn]ecesitamos|[Nn]ecesitan|[Qq]uisiera|[Ss]uelo|[Ss]ueles|[Ss]uele|[Ee]spero|[Ee]speras|[Ee]spera|[Ee]speramos|[Ee]speráis|[Ee]speran|[Pp]ienso|[Pp]iensas|[Pp]iensa|[Pp]ensamos|[Pp]ensáis|[Pp]iensan|[Pp]refiero|[Pp]refieres|[Pp]refiere|[Pp]referimos|[Pp]refieren|decidido|prometido|que|para|sin|a|de) ([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r) (me|te|nos|os|le|les) 
?1?2 ?3?4 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+)ar (lo|la|los|las) (me|te|nos|os)([.,;:!?]|$)
?1?2ár?4?3?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+)er (lo|la|los|las) (me|te|nos|os)([.,;:!?]|$)
?1?2ér?4?3?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([a-zA-ZÀ-ÖØ-öø-ÿ]+)ir (lo|la|los|las) (me|te|nos|os)([.,;:!?]|$)
?1?2ír?4?3?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)a([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1á?2?4?3 ?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)e([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1é?2?4?3 ?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)i([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1í?2?4?3 ?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)o([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1ó?2?4?3 ?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)u([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1ú?2?4?3 ?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ae (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1áe?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ee (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1ée?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)oe (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1óe?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)a (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1á?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)e (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1é?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)i (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1í?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)o (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1ó?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)u (lo|la|los|las) (me|te|nos|se) ([a-zñáéíóú])
?1ú?3?2 ?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ae (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1áe?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ae (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1áe?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ae (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1áe?2 ?3 
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ae (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1áe?2 ?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ae (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1áe?2?3
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ee (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1ée?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ee (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1ée?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ee (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1ée?2 ?3 
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ee (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1ée?2 ?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)ee (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1ée?2?3
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)oe (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1óe?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)oe (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1óe?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)oe (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1óe?2 ?3 
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)oe (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1óe?2 ?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)oe (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1óe?2?3
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)a([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1á?2?3 ?4 
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)a([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1á?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)e([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1é?2?3 ?4 
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)e([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1é?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)i([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1í?2?3 ?4 
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)i([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1í?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)o([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1ó?2?3 ?4 
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)o([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1ó?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)u([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1ú?2?3 ?4 
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)u([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1ú?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*[aeiou]) (me|te|nos|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1?2 ?3 
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*[aeiou]) (me|te|nos|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|otra|otro|todo|algo|cuando|si|que|y|sobre|eso|esto|qué|cómo|dónde|quién|cuándo|cuánto|cuántos|cuál|por qué)([ .,;:!?]|$)
?1?2 ?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)a([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1á?2?4?3?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)a([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1á?2?3?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)e([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1é?2?4?3?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)e([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1é?2?3?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)i([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1í?2?4?3?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)i([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1í?2?3?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)o([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1ó?2?4?3?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)o([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1ó?2?3?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)u([bcdfghjklmnpqrstvwxyzñ]+[aei]) (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1ú?2?4?3?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)u([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1ú?2?3?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)a (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1á?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)a (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1á?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)e (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1é?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)e (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1é?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)i (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1í?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)i (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1í?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)o (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1ó?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)o (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1ó?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)u (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$)
?1ú?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*)u (me|te|nos|se) (lo|la|los|las)([.,;:!?]|$)
?1ú?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)a([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1á?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)e([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1é?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)i([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1í?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)o([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1ó?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)u([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1ú?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*[aeiou]) (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1?2?3
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)a([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les) (bien|enseguida|ya|despacio|ahora|aquí|allí|mañana|hoy|pronto|luego|también)([ .,;:!?]|$)
?1á?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)e([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les) (bien|enseguida|ya|despacio|ahora|aquí|allí|mañana|hoy|pronto|luego|también)([ .,;:!?]|$)
?1é?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)i([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les) (bien|enseguida|ya|despacio|ahora|aquí|allí|mañana|hoy|pronto|luego|también)([ .,;:!?]|$)
?1í?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)o([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les) (bien|enseguida|ya|despacio|ahora|aquí|allí|mañana|hoy|pronto|luego|también)([ .,;:!?]|$)
?1ó?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zA-ZÀ-ÖØ-öø-ÿ]*)u([bcdfghjklmnpqrstvwxyzñ]+[aei]) (me|te|lo|la|nos|los|las|le|les) (bien|enseguida|ya|despacio|ahora|aquí|allí|mañana|hoy|pronto|luego|también)([ .,;:!?]|$)
?1ú?2?3 ?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][bcdfghjklmnpqrstvwxyzñ]*[aeiou]) (me|te|lo|la|nos|los|las|le|les) (bien|enseguida|ya|despacio|ahora|aquí|allí|mañana|hoy|pronto|luego|también)([ .,;:!?]|$)
?1?2 ?3?4
^([¡¿]?(Haz|Pon|Ten|Ven|Sal)) (me|te|nos|le|les)([ .,;:!?]|$)
?1?3?4
^([¡¿]?(Haz|Pon|Ten|Ven|Sal)) (lo|la|los|las)([.,;:!?]|$)
?1?3?4
^([¡¿]?(Haz|Pon|Ten|Ven|Sal)) (lo|la|los|las) (bien|enseguida|ya|despacio|ahora|aquí|allí|mañana|hoy|pronto|luego|también)([ .,;:!?]|$)
?1?3 ?4?5
(^|[^a-zA-Zà-ÿÀ-ß])(un|el|este|ese|aquel|mi|tu|su|nuestro|vuestro|otro|algún|ningún|primer|Un|El|Este|Ese|Aquel|Mi|Tu|Su|Nuestro|Otro) bueno ([a-zà-ÿ])
?1?2 buen ?3
(^|[^a-zA-Zà-ÿÀ-ß])(un|el|este|ese|aquel|mi|tu|su|nuestro|vuestro|otro|algún|ningún|primer|Un|El|Este|Ese|Aquel|Mi|Tu|Su|Nuestro|Otro) malo ([a-zà-ÿ])
?1?2 mal ?3
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*[áéíóú][a-zñ]*) (lo|la|los|las) (me|te|nos|se)([.,;:!?]|$| )
?1?3?2?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Cc])on mí([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2onmigo?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Cc])on ti([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2ontigo?3
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]o) (hay|había|habrá|tengo|tienes|tiene|tenemos|tenéis|tienen|tenía|es|era|soy|eres|somos|son|fue) que (un|una|unos|unas|dos|tres|cuatro|cinco|seis|siete|ocho|nueve|diez|cien|mil|[0-9])
?1?2 ?3 más que ?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([nN]o )((me |te |se |lo |la |le |nos |os |los |las |les )?[a-záéíóúñ]+) nada ([a-záéíóúñ]+(ar|er|ir))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3 ?5 nada?7
^([¡¿]?)Él llovió([ .,;:!?]|$)
?1Llovió?2
^([¡¿]?)Él llueve([ .,;:!?]|$)
?1Llueve?2
^([¡¿]?)Él llovía([ .,;:!?]|$)
?1Llovía?2
^([¡¿]?)Él lloverá([ .,;:!?]|$)
?1Lloverá?2
^([¡¿]?)Él nevó([ .,;:!?]|$)
?1Nevó?2
^([¡¿]?)Él nieva([ .,;:!?]|$)
?1Nieva?2
^([¡¿]?)Él nevaba([ .,;:!?]|$)
?1Nevaba?2
^([¡¿]?)Él nevará([ .,;:!?]|$)
?1Nevará?2
^([¡¿]?)Él ha llovido([ .,;:!?]|$)
?1Ha llovido?2
^([¡¿]?)Él ha nevado([ .,;:!?]|$)
?1Ha nevado?2
^([¡¿]?)Él empezó (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Empezó ?2 ?3?4
^([¡¿]?)Él comenzó (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Comenzó ?2 ?3?4
^([¡¿]?)Él dejó (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Dejó ?2 ?3?4
^([¡¿]?)Él empieza (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Empieza ?2 ?3?4
^([¡¿]?)Él deja (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Deja ?2 ?3?4
^([¡¿]?)Él sigue (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Sigue ?2 ?3?4
^([¡¿]?)Él va (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Va ?2 ?3?4
^([¡¿]?)Él está (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Está ?2 ?3?4
^([¡¿]?)Él ha empezado (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Ha empezado ?2 ?3?4
^([¡¿]?)Él ha dejado (a|de) (llover|nevar|granizar|tronar)([ .,;:!?]|$)
?1Ha dejado ?2 ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])([Nn]o sólo|[Nn]o solo|[Nn]o solamente)([^.;:!?]*) pero también([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3 sino también?4
^([¡¿]?)No tener (miedo|prisa|sueño|hambre|sed|frío|calor|cuidado|vergüenza)([ .,;:!?]|$)
?1No tengas ?2?3
^([¡¿]?)No marcharse([ .,;:!?]|$)
?1No te marches?2
^([¡¿]?)Id os([ .,;:!?]|$)
?1Idos?2
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)ad os([ .,;:!?]|$)
?1aos?2
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)ed os([ .,;:!?]|$)
?1eos?2
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)id os([ .,;:!?]|$)
?1íos?2
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)ad (me|te|nos) (lo|la|los|las)([.,;:!?]|$)
?1ád?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)ad (lo|la|los|las) (me|te|nos)([.,;:!?]|$)
?1ád?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)ed (me|te|nos) (lo|la|los|las)([.,;:!?]|$)
?1éd?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)ed (lo|la|los|las) (me|te|nos)([.,;:!?]|$)
?1éd?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)id (me|te|nos) (lo|la|los|las)([.,;:!?]|$)
?1íd?2?3?4
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)id (lo|la|los|las) (me|te|nos)([.,;:!?]|$)
?1íd?3?2?4
^([¡¿]?[A-ZÁÉÍÓÚÑ](([a-zñ]*[^ t])?[aei]|[a-zñ]*t[ai])d) (me|te|lo|la|nos|los|las|le|les) (el|la|los|las|un|una|unos|unas|mi|mis|tu|tus|su|sus|este|esta|estos|estas|ese|esa|esos|esas) 
?1?4 ?5 
^([¡¿]?[A-ZÁÉÍÓÚÑ](([a-zñ]*[^ t])?[aei]|[a-zñ]*t[ai])d) (me|te|lo|la|nos|los|las|le|les) (en|a|al|de|del|con|por|para|ahora|aquí|allí|mañana|hoy|pronto|luego|también|todo|algo|cuando|si|que|y|eso|esto|qué|cómo|dónde|quién|cuándo|bien)([ .,;:!?])
?1?4 ?5?6
^([¡¿]?[A-ZÁÉÍÓÚÑ](([a-zñ]*[^ t])?[aei]|[a-zñ]*t[ai])d) (me|te|lo|la|nos|los|las|le|les)([.,;:!?]|$)
?1?4?5
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)amos nos([ .,;:!?]|$)
?1ámonos?2
^([¡¿]?[A-ZÁÉÍÓÚÑ][a-zñ]*)emos nos([ .,;:!?]|$)
?1émonos?2
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((quiero|Quiero|puedo|Puedo|debo|Debo|necesito|Necesito|voy a|Voy a|tengo que|Tengo que|intento|Intento|prefiero|Prefiero|espero|Espero|suelo|Suelo|acabo de|Acabo de|empiezo a|Empiezo a|dejo de|Dejo de|trato de|Trato de|quise|Quise|pude|Pude|tuve que|Tuve que|tendré que|Tendré que|me gustaría|Me gustaría)( no)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r)se([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5me?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((queremos|Queremos|podemos|Podemos|debemos|Debemos|necesitamos|Necesitamos|vamos a|Vamos a|tenemos que|Tenemos que|intentamos|Intentamos|preferimos|Preferimos|esperamos|Esperamos|solemos|Solemos|acabamos de|Acabamos de|empezamos a|Empezamos a|dejamos de|Dejamos de|tratamos de|Tratamos de|quisimos|Quisimos|pudimos|Pudimos|tuvimos que|Tuvimos que|tendremos que|Tendremos que|podríamos|Podríamos|deberíamos|Deberíamos|queríamos|Queríamos|podíamos|Podíamos|debíamos|Debíamos|teníamos que|Teníamos que|íbamos a|Íbamos a|nos gustaría|Nos gustaría)( no)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r)se([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5nos?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((quieres|Quieres|puedes|Puedes|debes|Debes|necesitas|Necesitas|vas a|Vas a|tienes que|Tienes que|intentas|Intentas|prefieres|Prefieres|esperas|Esperas|sueles|Sueles|acabas de|Acabas de|empiezas a|Empiezas a|dejas de|Dejas de|tratas de|Tratas de|quisiste|Quisiste|pudiste|Pudiste|tuviste que|Tuviste que|tendrás que|Tendrás que|podrías|Podrías|deberías|Deberías|querías|Querías|podías|Podías|debías|Debías|tenías que|Tenías que|ibas a|Ibas a|te gustaría|Te gustaría)( no)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r)se([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5te?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((queréis|Queréis|podéis|Podéis|debéis|Debéis|necesitáis|Necesitáis|vais a|Vais a|tenéis que|Tenéis que)( no)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+[aeií]r)se([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5os?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((estoy|Estoy|sigo|Sigo)( no)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+)(ándo|iéndo|yéndo)se([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5?6me?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((estamos|Estamos|seguimos|Seguimos)( no)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+)(ándo|iéndo|yéndo)se([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5?6nos?7
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])((estás|Estás|sigues|Sigues)( no)? )([a-zA-ZÀ-ÖØ-öø-ÿ]+)(ándo|iéndo|yéndo)se([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?5?6te?7
(^|[.!?] |¡)Deja (me|te|lo|la|los|las|le|les|nos) 
?1Déja?2 
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])él ((deja|dejó|dejará|empieza|empezó|empezará|comienza|comenzó|sigue|siguió|va|iba|para|paró|está|estaba|acaba|acabó) (de |a )?(llover|nevar|granizar|tronar|lloviznar|lloviendo|nevando))([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?6
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])él (llueve|llovió|llovía|lloverá|nieva|nevó|nevaba|nevará|truena|graniza|llovizna)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2?3
(^|[^0-9])(:m) (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre) (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?2 de ?3 de ?4?5
(^|[^0-9])(:m) (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1?2 de ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])en (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre) (:m), (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1el ?3 de ?2 de ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])en (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre) (:m)([^0-9]|$)
?1el ?3 de ?2?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre) (:m), (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?3 de ?2 de ?4?5
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])en (:m) de (enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|diciembre)([^a-zA-ZÀ-ÖØ-öø-ÿ]|$)
?1el ?2 de ?3?4
(^|[^a-zA-ZÀ-ÖØ-öø-ÿ])(en|En) el (1[0-9][0-9][0-9]|20[0-9][0-9])([^0-9]|$)
?1?2 ?3?4
