(^|[^a-zA-ZР-жи-іј-џ'])([Aa]) ([aeioAEIO])
?1?2n ?3
(^|[^a-zA-ZР-жи-іј-џ'])([Aa]) ([uU][glmnp][^i])
?1?2n ?3
(^|[^a-zA-ZР-жи-іј-џ'])([Aa]) ([hH]our|[hH]onest)
?1?2n ?3
(^|[^a-zA-Z])([Tt]wenty|[Tt]hirty|[Ff]orty|[Ff]ifty|[Ss]ixty|[Ss]eventy|[Ee]ighty|[Nn]inety) and (one|two|three|four|five|six|seven|eight|nine)([^a-zA-Z]|$)
?1?2-?3?4
