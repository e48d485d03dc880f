(^|[^a-zA-ZР-жи-іј-џ'])([Aa]) ([aeioAEIO])
?1?2n ?3
(^|[^a-zA-ZР-жи-іј-џ'])([Aa]) ([uU][glmnp][^i])
?1?2n ?3
(^|[^a-zA-ZР-жи-іј-џ'])([Aa]) ([hH]our|[hH]onest)
?1?2n ?3
